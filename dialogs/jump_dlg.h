#pragma once
// CJumpDlg: asks for an offset in hexadecimal.

#include <string>

#include "platform/dialog.h"

class CJumpDlg : public CDialog {
  public:
    /// nOffsetDigits: how many characters the field takes (8 or 16).
    explicit CJumpDlg(CWnd* pParent = nullptr, int nOffsetDigits = 8);

    std::string m_strOffset;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow, UINT nStatus) override;

  private:
    int m_nOffsetDigits;
};
