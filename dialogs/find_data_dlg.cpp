/*
 * Runs the Find data dialog, whose text and hex fields are each enabled by their own radio. An
 * edit in the enabled field is mirrored into the other one. SetPattern pre-fills the dialog before
 * it is shown. On OK, the fields are saved and ReadPattern turns the active one into bytes, which
 * GetPattern and GetKind then report.
 */
#include "dialogs/find_data_dlg.h"

#include "dialogs/field_bytes.h"
#include "dialogs/hex_field.h"
#include "model/cp1252.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "res/resource.h"
#include "view/byte_view.h"

const DlgNotifyEntry<CFindDataDlg> CFindDataDlg::s_notify[] = {
    {IDC_RADIO_TEXT, BN_CLICKED, &CFindDataDlg::OnTextRadio},
    {IDC_RADIO_HEX, BN_CLICKED, &CFindDataDlg::OnHexRadio},
    {IDC_FIND_TEXT, EN_CHANGE, &CFindDataDlg::OnChangeText},
    {IDC_FIND_HEX, EN_CHANGE, &CFindDataDlg::OnChangeHex},
};

CFindDataDlg::CFindDataDlg(CWnd* pParent) : CDialog(IDD_FIND_DATA, pParent) {}

// Only the text field is pre-filled. The hex field starts empty, which ReadPattern takes as a
// request to repeat m_strLastPattern.
void CFindDataDlg::SetPattern(const std::string& strPattern, int nKind) {
    m_strLastPattern = strPattern;
    m_strText = Cp1252ToUtf8(strPattern);
    // A kind that matches neither constant leaves both radios unchecked, and GetKind then reports
    // hex.
    m_nTextRadio = nKind == FIND_KIND_TEXT ? 0 : -1;
    m_nHexRadio = nKind == FIND_KIND_HEX ? 0 : -1;
}

int CFindDataDlg::GetKind() const {
    return m_nTextRadio == 0 ? FIND_KIND_TEXT : FIND_KIND_HEX;
}

void CFindDataDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIND_HEX, m_editHex);
    DDX_Control(pDX, IDC_FIND_TEXT, m_editText);
    DDX_Text(pDX, IDC_FIND_TEXT, m_strText);
    DDV_MaxChars(pDX, m_strText, MAX_TEXT_CHARS);
    DDX_Radio(pDX, IDC_RADIO_TEXT, m_nTextRadio);
    DDX_Radio(pDX, IDC_RADIO_HEX, m_nHexRadio);
    DDX_Text(pDX, IDC_FIND_HEX, m_strHex);
    DDV_MaxChars(pDX, m_strHex, MAX_HEX_CHARS);
}

bool CFindDataDlg::OnCommand(int nID, UINT nCode) {
    return DispatchNotifyMap(this, s_notify, nID, nCode) || CDialog::OnCommand(nID, nCode);
}

void CFindDataDlg::OnShowWindow(bool bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    m_editText.EnableWindow(m_nTextRadio == 0);
    m_editHex.EnableWindow(m_nHexRadio == 0);
    // The hex field gets the focus whenever the text radio is unchecked, including when neither
    // radio is checked.
    if (m_nTextRadio != 0)
        m_editHex.SetFocus();
    else
        m_editText.SetFocus();
}

void CFindDataDlg::OnTextRadio() {
    m_editText.EnableWindow(true);
    m_editHex.EnableWindow(false);
    CheckRadioButton(IDC_RADIO_TEXT, IDC_RADIO_HEX, IDC_RADIO_TEXT);
}

void CFindDataDlg::OnHexRadio() {
    m_editHex.EnableWindow(true);
    m_editText.EnableWindow(false);
    CheckRadioButton(IDC_RADIO_TEXT, IDC_RADIO_HEX, IDC_RADIO_HEX);
}

void CFindDataDlg::OnChangeText() {
    if (!m_editText.IsWindowEnabled())
        return;
    // Characters from the first one without a Windows-1252 byte onward are left out of the mirror.
    // For example, "Ab" shows as 4162.
    m_editHex.SetWindowText(HexDigitsOf(Utf8ToCp1252Prefix(m_editText.GetWindowText())));
}

void CFindDataDlg::OnChangeHex() {
    if (!m_editHex.IsWindowEnabled())
        return;
    // The text shows the whole bytes typed so far, up to the first zero byte.
    m_editText.SetWindowText(Cp1252ToUtf8(ReadHexField(m_editHex.GetWindowText()).bytes));
}

void CFindDataDlg::OnOK() {
    // UpdateData saves every field first, so ReadPattern sees what was typed. If either step
    // fails, the dialog stays open.
    if (!UpdateData(true) || !ReadPattern())
        return;
    EndDialog(IDOK);
}

bool CFindDataDlg::ReadPattern() {
    if (m_nTextRadio == 0)
        return ReadFieldBytes(m_editText, m_strText, m_strPattern);
    // A hex field holding only spaces and tabs counts as empty.
    if (m_strHex.find_first_not_of(" \t") == std::string::npos) {
        // The hex field is left empty while the text field still shows the last pattern: OK
        // repeats that search, with every byte of it, not only those the text can show.
        m_strPattern = m_strText == Cp1252ToUtf8(m_strLastPattern) ? m_strLastPattern : "";
        return true;
    }
    // A field with a lone digit or a foreign character is refused as a whole, even though its
    // complete pairs were read.
    const HexFieldReading reading = ReadHexField(m_strHex);
    const std::string strProblem = HexFieldProblem(m_strHex, reading);
    if (!strProblem.empty()) {
        AfxMessageBox(strProblem, MB_OK | MB_ICONWARNING);
        m_editHex.SetFocus();
        return false;
    }
    m_strPattern = reading.bytes;
    return true;
}
