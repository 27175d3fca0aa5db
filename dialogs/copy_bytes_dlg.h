#pragma once
// CCopyBytesDlg: asks how many bytes to copy from the start of the selection, as a count or up
// to an end offset.

#include <cstdint>
#include <string>

#include "model/file_offset.h"
#include "platform/dialog.h"

class CCopyBytesDlg : public CDialog {
  public:
    /// nOffsetDigits: how many hexadecimal digits the end offset field takes (8 or 16).
    explicit CCopyBytesDlg(CWnd* pParent = nullptr, int nOffsetDigits = 8);

    /// After OK: how many bytes to copy from nStart in a file of nFileSize bytes. A count is
    /// cut at the end of the file (a negative one copies up to it); an end offset that is not
    /// above nStart, or not inside the file, copies up to the end. Nothing from nStart on or
    /// past the end.
    FileOffset GetByteCount(FileOffset nStart, FileOffset nFileSize) const;

    CEdit m_editCount;
    CEdit m_editTo;
    int m_nCountRadio = 0;
    int m_nToRadio = -1;
    std::int64_t m_nCount = 0;
    std::string m_strTo;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(bool bShow, UINT nStatus) override;
    bool OnCommand(int nID, UINT nCode) override;

  private:
    void OnCountRadio();
    void OnToRadio();

    int m_nOffsetDigits;
    static const DlgNotifyEntry<CCopyBytesDlg> s_notify[];
};
