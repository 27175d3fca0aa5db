/*
 * Dialog that takes a find text and a replacement text, converts both fields to bytes on OK, and
 * closes only when ReadFieldBytes accepts both.
 */
#include "dialogs/replace_data_dlg.h"

#include "dialogs/field_bytes.h"
#include "res/resource.h"

CReplaceDataDlg::CReplaceDataDlg(CWnd* pParent) : CDialog(IDD_REPLACE_DATA, pParent) {}

void CReplaceDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FIND_WHAT, m_strFindWhat);
    DDX_Text(pDX, IDC_REPLACE_WITH, m_strReplaceWith);
}

void CReplaceDataDlg::OnShowWindow(bool bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    SetItemFocus(IDC_FIND_WHAT);
}

void CReplaceDataDlg::OnOK() {
    // A failed exchange keeps the dialog open.
    if (!UpdateData(true))
        return;
    // Short-circuit: the replacement field is not read when the find field fails.
    if (!ReadFieldBytes(*GetDlgItem(IDC_FIND_WHAT), m_strFindWhat, m_strFindBytes) ||
        !ReadFieldBytes(*GetDlgItem(IDC_REPLACE_WITH), m_strReplaceWith, m_strReplaceBytes))
        return;
    EndDialog(IDOK);
}
