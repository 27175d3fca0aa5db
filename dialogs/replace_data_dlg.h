#pragma once
// CReplaceDataDlg: asks for a text to find and a text to write over it.

#include <string>

#include "platform/dialog.h"

class CReplaceDataDlg : public CDialog {
  public:
    explicit CReplaceDataDlg(CWnd* pParent = nullptr);

    /// After OK: the bytes of the two fields.
    const std::string& GetFindBytes() const { return m_strFindBytes; }
    const std::string& GetReplaceBytes() const { return m_strReplaceBytes; }

    std::string m_strFindWhat;
    std::string m_strReplaceWith;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow, UINT nStatus) override;
    void OnOK() override;

  private:
    std::string m_strFindBytes;
    std::string m_strReplaceBytes;
};
