/*
 * Stands in for a dialog window: it copies the template's controls into plain records that scripts
 * act on. Script actions (Type, Clear, Click, PressEnter, PressEscape) behave as a person's would:
 * they work only while the dialog is open and only on enabled controls of the right kind, and they
 * report to the CDialog through its dispatch calls. The program's own calls (SetText, SetEnabled
 * and the rest) change the records silently. RunModal opens the dialog, records a snapshot, runs
 * one queued script, then presses Escape and cancels whatever is still open. The service keeps the
 * queue of scripts and the record of every dialog shown.
 */
#include "platform/headless/headless_dialog.h"

#include <algorithm>

#include "platform/afx_ids.h"
#include "platform/dialog.h"

namespace {

/// The length in bytes of the UTF-8 character that starts with byte c.
std::size_t CharLength(char c) {
    // Lead bytes from 0xF0, 0xE0 and 0xC0 start sequences of 4, 3 and 2 bytes. Anything lower,
    // including a stray continuation byte, counts as 1.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

bool IsButton(DlgControlKind eKind) {
    return eKind == DlgControlKind::PushButton || eKind == DlgControlKind::DefPushButton;
}

}  // namespace

const HeadlessControl* ShownDialog::Control(int nID) const {
    auto it = std::find_if(controls.begin(), controls.end(),
                           [nID](const HeadlessControl& c) { return c.nID == nID; });
    // The search runs over the snapshot taken when the dialog appeared, not over the live
    // controls, and returns the first match or null.
    return it != controls.end() ? &*it : nullptr;
}

HeadlessDialog::HeadlessDialog(HeadlessDialogService& service, CDialog& dlg,
                               const DialogTemplate& tmpl)
    : m_service(service), m_dlg(dlg), m_nTemplateID(tmpl.nID), m_strTitle(tmpl.strTitle) {
    for (const DlgControlDef& def : tmpl.controls) {
        HeadlessControl control;
        control.nID = def.nID;
        control.eKind = def.eKind;
        control.strText = def.strText;
        // The enabled state comes only from the WS_DISABLED style bit.
        control.bEnabled = (def.nStyle & WS_DISABLED) == 0;
        m_controls.push_back(control);
    }
}

HeadlessControl* HeadlessDialog::Find(int nID) {
    // The static id never resolves to a control, so actions and setters aimed at it do nothing.
    if (nID == IDC_STATIC)
        return nullptr;
    auto it = std::find_if(m_controls.begin(), m_controls.end(),
                           [nID](const HeadlessControl& c) { return c.nID == nID; });
    return it != m_controls.end() ? &*it : nullptr;
}

const HeadlessControl* HeadlessDialog::Find(int nID) const {
    return const_cast<HeadlessDialog*>(this)->Find(nID);
}

std::string HeadlessDialog::Text(int nID) const {
    const HeadlessControl* pControl = Find(nID);
    return pControl != nullptr ? pControl->strText : std::string();
}

bool HeadlessDialog::IsEnabled(int nID) const {
    const HeadlessControl* pControl = Find(nID);
    return pControl != nullptr && pControl->bEnabled;
}

bool HeadlessDialog::IsChecked(int nID) const {
    const HeadlessControl* pControl = Find(nID);
    return pControl != nullptr && pControl->bChecked;
}

void HeadlessDialog::Type(int nID, const std::string& strText) {
    HeadlessControl* pControl = Find(nID);
    if (!m_bOpen || pControl == nullptr || pControl->eKind != DlgControlKind::Edit ||
        !pControl->bEnabled)
        return;
    m_nFocusID = nID;
    // Text is added one UTF-8 character at a time, with a dispatch after each, so the program sees
    // every intermediate text. Typing stops once the dialog closes, the field is disabled, or its
    // limit is reached. For example, with a limit of 3, field "ab" and input "cd", only "abc" is
    // dispatched.
    for (std::size_t i = 0; i < strText.size() && m_bOpen;) {
        const std::size_t nLength = CharLength(strText[i]);
        // The program may have changed the field or its limit while handling the last one.
        pControl = Find(nID);
        if (!pControl->bEnabled ||
            (pControl->nLimit > 0 && DlgCharCount(pControl->strText) >= pControl->nLimit))
            return;
        pControl->strText += strText.substr(i, nLength);
        i += nLength;
        m_dlg.DispatchTextChanged(nID, pControl->strText);
    }
}

void HeadlessDialog::Clear(int nID) {
    HeadlessControl* pControl = Find(nID);
    if (!m_bOpen || pControl == nullptr || pControl->eKind != DlgControlKind::Edit ||
        !pControl->bEnabled)
        return;
    m_nFocusID = nID;
    // Clearing an empty field still moves the focus but dispatches nothing.
    if (pControl->strText.empty())
        return;
    pControl->strText.clear();
    m_dlg.DispatchTextChanged(nID, std::string());
}

void HeadlessDialog::Click(int nID) {
    const HeadlessControl* pControl = Find(nID);
    if (!m_bOpen || pControl == nullptr || !pControl->bEnabled ||
        (pControl->eKind != DlgControlKind::RadioButton && !IsButton(pControl->eKind)))
        return;
    m_nFocusID = nID;
    m_dlg.DispatchClicked(nID);
}

void HeadlessDialog::PressEnter() {
    const HeadlessControl* pFocus = Find(m_nFocusID);
    // A focused button takes the key through Click, which checks that it is open and enabled.
    // Otherwise the first default push button is clicked, but only while the dialog is open and
    // that button is enabled.
    if (pFocus != nullptr && IsButton(pFocus->eKind)) {
        Click(m_nFocusID);
        return;
    }
    auto it = std::find_if(m_controls.begin(), m_controls.end(), [](const HeadlessControl& c) {
        return c.eKind == DlgControlKind::DefPushButton;
    });
    if (it != m_controls.end() && m_bOpen && it->bEnabled)
        m_dlg.DispatchClicked(it->nID);
}

void HeadlessDialog::PressEscape() {
    // Escape only sends the cancel; whether the dialog ends is up to the program's handler.
    if (m_bOpen)
        m_dlg.DispatchCancel();
}

void HeadlessDialog::SetText(int nID, const std::string& strText) {
    // This program-side setter works whether or not the dialog is open and sends no dispatch back.
    if (HeadlessControl* pControl = Find(nID))
        pControl->strText = strText;
}

void HeadlessDialog::SetEnabled(int nID, bool bEnabled) {
    if (HeadlessControl* pControl = Find(nID))
        pControl->bEnabled = bEnabled;
}

void HeadlessDialog::SetChecked(int nID, bool bChecked) {
    if (HeadlessControl* pControl = Find(nID))
        pControl->bChecked = bChecked;
}

void HeadlessDialog::SetLimitText(int nID, int nChars) {
    if (HeadlessControl* pControl = Find(nID))
        pControl->nLimit = nChars;
}

void HeadlessDialog::SetFocus(int nID) {
    if (Find(nID) != nullptr)
        m_nFocusID = nID;
}

void HeadlessDialog::RunModal() {
    // Once End has run, RunModal returns at once and records nothing.
    if (m_bEnded)
        return;
    m_bOpen = true;
    m_dlg.DispatchShowWindow();
    // The snapshot is taken after DispatchShowWindow, so it holds what the show handler set up.
    // Its result stays -1 until RecordResult runs.
    const std::size_t nRecord =
        m_service.Record(ShownDialog{m_nTemplateID, m_strTitle, m_controls, m_nFocusID, -1});
    HeadlessDialogService::Script script = m_service.TakeScript();
    if (script && m_bOpen)
        script(*this);
    // Whatever the script left open is closed the way a person closes it.
    PressEscape();
    // If the program's cancel handler leaves the dialog open, it is ended with IDCANCEL anyway.
    if (m_bOpen)
        End(IDCANCEL);
    // The record is found by index, not by position at the end, because dialogs opened inside the
    // script append records after it.
    m_service.RecordResult(nRecord, m_nResult);
}

void HeadlessDialog::End(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    m_bOpen = false;
}

std::unique_ptr<IDialogPeer> HeadlessDialogService::CreateDialogPeer(CDialog& dlg,
                                                                     const DialogTemplate& tmpl) {
    return std::make_unique<HeadlessDialog>(*this, dlg, tmpl);
}

HeadlessDialogService::Script HeadlessDialogService::TakeScript() {
    // An empty Script means none was queued; RunModal then runs nothing and the dialog is
    // cancelled at once.
    if (m_scripts.empty())
        return {};
    Script script = std::move(m_scripts.front());
    m_scripts.pop_front();
    return script;
}

std::size_t HeadlessDialogService::Record(ShownDialog shown) {
    m_shown.push_back(std::move(shown));
    return m_shown.size() - 1;
}

void HeadlessDialogService::RecordResult(std::size_t nIndex, int nResult) {
    // An index beyond the record is ignored.
    if (nIndex < m_shown.size())
        m_shown[nIndex].nResult = nResult;
}
