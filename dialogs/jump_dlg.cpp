/*
 * Reads a hex offset into m_strOffset on OK, limited to the digit count the caller passes. When
 * the dialog is shown, it puts the focus in that field.
 */
#include "dialogs/jump_dlg.h"

#include "res/resource.h"

CJumpDlg::CJumpDlg(CWnd* pParent, int nOffsetDigits)
    : CDialog(IDD_JUMP, pParent), m_nOffsetDigits(nOffsetDigits) {}

void CJumpDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_JUMP_OFFSET, m_strOffset);
    DDV_MaxChars(pDX, m_strOffset, m_nOffsetDigits);
}

void CJumpDlg::OnShowWindow(bool bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    SetItemFocus(IDC_JUMP_OFFSET);
}
