/*
 * Collects how many bytes to copy. Two radios choose between a count field and an end offset
 * field, and their click handlers enable only the chosen field. After OK, GetByteCount turns the
 * saved fields into a byte count that stays inside the file.
 */
#include "dialogs/copy_bytes_dlg.h"

#include <algorithm>

#include "dialogs/offset_text.h"
#include "res/resource.h"

const DlgNotifyEntry<CCopyBytesDlg> CCopyBytesDlg::s_notify[] = {
    {IDC_RADIO_COUNT, BN_CLICKED, &CCopyBytesDlg::OnCountRadio},
    {IDC_RADIO_TO, BN_CLICKED, &CCopyBytesDlg::OnToRadio},
};

CCopyBytesDlg::CCopyBytesDlg(CWnd* pParent, int nOffsetDigits)
    : CDialog(IDD_COPY_BYTES, pParent), m_nOffsetDigits(nOffsetDigits) {}

FileOffset CCopyBytesDlg::GetByteCount(FileOffset nStart, FileOffset nFileSize) const {
    if (nStart >= nFileSize)
        return 0;
    const FileOffset nRest = nFileSize - nStart;
    // Zero means the count radio was checked when the fields were saved. Example: nStart 0x10 in a
    // file of 0x100 bytes with a count of 500 gives min(500, 0xF0) = 0xF0.
    if (m_nCountRadio == 0)
        return std::min(static_cast<FileOffset>(m_nCount), nRest);
    // An end field with no hex digits parses to 0, which is never above nStart, so it copies up to
    // the end. With nStart 0x10 and size 0x100, an end of 0x40 gives 0x30 and an end of 0x200
    // gives 0xF0.
    const FileOffset nTo = ParseHexOffset(m_strTo);
    return nStart < nTo && nTo < nFileSize ? nTo - nStart : nRest;
}

void CCopyBytesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPY_COUNT, m_editCount);
    DDX_Control(pDX, IDC_COPY_TO, m_editTo);
    DDX_Radio(pDX, IDC_RADIO_COUNT, m_nCountRadio);
    DDX_Radio(pDX, IDC_RADIO_TO, m_nToRadio);
    // Read whichever radio is checked, so a count that is not a number keeps the dialog open.
    DDX_Text(pDX, IDC_COPY_COUNT, m_nCount);
    DDX_Text(pDX, IDC_COPY_TO, m_strTo);
    // The end offset may have no more characters than the view's offset width.
    DDV_MaxChars(pDX, m_strTo, m_nOffsetDigits);
}

void CCopyBytesDlg::OnShowWindow(bool bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    m_editCount.SetFocus();
}

bool CCopyBytesDlg::OnCommand(int nID, UINT nCode) {
    return DispatchNotifyMap(this, s_notify, nID, nCode) || CDialog::OnCommand(nID, nCode);
}

void CCopyBytesDlg::OnCountRadio() {
    m_editCount.EnableWindow(true);
    m_editTo.EnableWindow(false);
    // Both radios are checked here by id because each one is exchanged into its own variable.
    CheckRadioButton(IDC_RADIO_COUNT, IDC_RADIO_TO, IDC_RADIO_COUNT);
}

void CCopyBytesDlg::OnToRadio() {
    m_editCount.EnableWindow(false);
    m_editTo.EnableWindow(true);
    CheckRadioButton(IDC_RADIO_COUNT, IDC_RADIO_TO, IDC_RADIO_TO);
}
