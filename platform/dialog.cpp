/*
 * Runs a modal dialog from a template. DoModal builds one ItemState per template control, asks the
 * backend's dialog service for a peer, and runs the peer's modal loop until EndDialog. The
 * ItemState vector is the layer's record of each control's text, enabled and checked state:
 * setters update it first and then mirror the change to the peer, and getters read only the
 * vector. CDlgItem objects hold just a dialog pointer and an id, and forward to these setters. The
 * backend's Dispatch calls feed user input back, and Notify routes it to OnCommand, OnOK or
 * OnCancel, except while an exchange runs or after the dialog has ended.
 */
#include "platform/dialog.h"

#include <algorithm>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/dialog_service.h"

// CDlgItem.

void CDlgItem::Attach(CDialog* pDlg, int nID) {
    m_pDlg = pDlg;
    m_nID = nID;
}

void CDlgItem::EnableWindow(bool bEnable) {
    if (m_pDlg != nullptr)
        m_pDlg->EnableItem(m_nID, bEnable);
}

bool CDlgItem::IsWindowEnabled() const {
    return m_pDlg != nullptr && m_pDlg->IsItemEnabled(m_nID);
}

std::string CDlgItem::GetWindowText() const {
    return m_pDlg != nullptr ? m_pDlg->GetItemText(m_nID) : std::string();
}

void CDlgItem::SetWindowText(const std::string& str) {
    if (m_pDlg != nullptr)
        m_pDlg->SetItemText(m_nID, str);
}

void CDlgItem::SetFocus() {
    if (m_pDlg != nullptr)
        m_pDlg->SetItemFocus(m_nID);
}

void CEdit::SetLimitText(int nChars) {
    if (m_pDlg != nullptr)
        m_pDlg->SetItemLimit(m_nID, nChars);
}

void CDataExchange::Fail() {
    // The flag is set first, so the remaining DDX calls of this exchange return early. Focus goes
    // to the control from the last PrepareCtrl; id 0 means none was prepared, and focus stays
    // where it is.
    m_bFailed = true;
    if (m_pDlgWnd != nullptr && m_nIDLastControl != 0)
        m_pDlgWnd->SetItemFocus(m_nIDLastControl);
}

// CDialog: the modal run.

CDialog::CDialog(UINT nIDTemplate, CWnd* /*pParent*/) : m_nIDTemplate(nIDTemplate) {}

// Only a pointer to the template is kept, so the template must outlive the dialog; its nID also
// becomes the template id.
CDialog::CDialog(const DialogTemplate& tmpl, CWnd* /*pParent*/)
    : m_nIDTemplate(tmpl.nID), m_pIndirect(&tmpl) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    // A template in memory takes precedence over the resource id.
    const DialogTemplate* pTemplate =
        m_pIndirect != nullptr ? m_pIndirect : LoadDialogResource(m_nIDTemplate);
    // A dialog already inside DoModal (m_pTemplate set) cannot start a second run of itself; that
    // case returns -1, as a missing template does.
    if (pTemplate == nullptr || IsRunning())
        return -1;
    // BuildItems reads the controls from m_pTemplate, and setting it also makes IsRunning true.
    m_pTemplate = pTemplate;
    BuildItems();
    m_pPeer = AfxGetBackend().GetDialogService().CreateDialogPeer(*this, *pTemplate);
    // These are reset for this run, because a previous run left m_bEnded true, which makes Notify
    // and DispatchCancel ignore all input.
    m_bEnded = false;
    m_nResult = -1;
    if (m_pPeer != nullptr) {
        // Counted while the window exists, whatever ends the run.
        struct Running {
            Running() { ++s_nRunning; }
            ~Running() { --s_nRunning; }
        } running;
        // OnInitDialog runs before RunModal, so its UpdateData(false) fills the controls through
        // the peer before the window shows. A false return keeps the focus wherever OnInitDialog
        // put it.
        if (OnInitDialog())
            FocusFirstTabStop();
        // If OnInitDialog already called EndDialog, the peer's End came first and RunModal returns
        // at once.
        m_pPeer->RunModal();
    }
    const int nResult = m_pPeer != nullptr ? m_nResult : -1;
    m_pPeer.reset();
    // Clearing the items destroys the CDlgItem objects that GetDlgItem returned, so those pointers
    // must not be kept past DoModal.
    m_items.clear();
    m_pTemplate = nullptr;
    return nResult;
}

void CDialog::BuildItems() {
    m_items.clear();
    m_items.reserve(m_pTemplate->controls.size());
    for (const DlgControlDef& def : m_pTemplate->controls) {
        ItemState item;
        item.pDef = &def;
        item.strText = def.strText;
        // Each control starts from its template: the template text, enabled unless its style has
        // WS_DISABLED, and unchecked.
        item.bEnabled = (def.nStyle & WS_DISABLED) == 0;
        // Edits get a CEdit so that what GetDlgItem returns for them can use SetLimitText.
        if (def.eKind == DlgControlKind::Edit)
            item.pItem = std::make_unique<CEdit>();
        else
            item.pItem = std::make_unique<CDlgItem>();
        item.pItem->Attach(this, def.nID);
        m_items.push_back(std::move(item));
    }
}

// Focus goes to the first control in template order that is both a tab stop and enabled. When
// there is none, no focus is set here.
void CDialog::FocusFirstTabStop() {
    for (const ItemState& item : m_items) {
        if ((item.pDef->nStyle & WS_TABSTOP) != 0 && item.bEnabled) {
            SetItemFocus(item.pDef->nID);
            return;
        }
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A failed save leaves the dialog open; by then Fail has shown its message and focused the
    // offending control.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnShowWindow(bool /*bShow*/, UINT /*nStatus*/) {}

bool CDialog::OnCommand(int /*nID*/, UINT /*nCode*/) {
    return false;
}

bool CDialog::OnCmdMsg(UINT /*nID*/, int /*nCode*/, CCmdUI* /*pCmdUI*/, bool /*bQueryOnly*/) {
    return false;
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    // Notify drops notifications while this depth is above zero, so SetItemText calls made by DDX
    // during loading fire no EN_CHANGE. A counter, unlike a flag, also holds through a nested
    // UpdateData.
    ++m_nExchangeDepth;
    DoDataExchange(&dx);
    --m_nExchangeDepth;
    return !dx.IsFailed();
}

void CDialog::EndDialog(int nResult) {
    // The result and flag are recorded before the peer is told, so input arriving afterwards is
    // ignored by Notify and DispatchCancel.
    m_nResult = nResult;
    m_bEnded = true;
    if (m_pPeer != nullptr)
        m_pPeer->End(nResult);
}

CDlgItem* CDialog::GetDlgItem(int nID) {
    ItemState* pItem = FindItem(nID);
    return pItem != nullptr ? pItem->pItem.get() : nullptr;
}

void CDialog::CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck) {
    for (ItemState& item : m_items) {
        const int nID = item.pDef->nID;
        // Only radio buttons inside the id range are touched; if nIDCheck lies outside the range,
        // every radio button in it ends unchecked.
        if (item.pDef->eKind == DlgControlKind::RadioButton && nID >= nIDFirst && nID <= nIDLast)
            SetItemChecked(nID, nID == nIDCheck);
    }
}

bool CDialog::IsDlgButtonChecked(int nID) const {
    const ItemState* pItem = FindItem(nID);
    return pItem != nullptr && pItem->bChecked;
}

// CDialog: control state.

CDialog::ItemState* CDialog::FindItem(int nID) {
    // IDC_STATIC never resolves to an item, so setters on it do nothing and reads return empty.
    // With duplicate ids, the first one in template order wins.
    if (nID == IDC_STATIC)
        return nullptr;
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [nID](const ItemState& item) { return item.pDef->nID == nID; });
    return it != m_items.end() ? &*it : nullptr;
}

const CDialog::ItemState* CDialog::FindItem(int nID) const {
    return const_cast<CDialog*>(this)->FindItem(nID);
}

std::string CDialog::GetItemText(int nID) const {
    const ItemState* pItem = FindItem(nID);
    return pItem != nullptr ? pItem->strText : std::string();
}

void CDialog::SetItemText(int nID, const std::string& strText) {
    ItemState* pItem = FindItem(nID);
    if (pItem == nullptr)
        return;
    pItem->strText = strText;
    m_pPeer->SetText(nID, strText);
    // An edit reports a text the program sets as it reports typing.
    if (pItem->pDef->eKind == DlgControlKind::Edit)
        Notify(nID, EN_CHANGE);
}

bool CDialog::IsItemEnabled(int nID) const {
    const ItemState* pItem = FindItem(nID);
    return pItem != nullptr && pItem->bEnabled;
}

void CDialog::EnableItem(int nID, bool bEnable) {
    ItemState* pItem = FindItem(nID);
    if (pItem == nullptr)
        return;
    pItem->bEnabled = bEnable;
    m_pPeer->SetEnabled(nID, bEnable);
}

void CDialog::SetItemChecked(int nID, bool bChecked) {
    ItemState* pItem = FindItem(nID);
    if (pItem == nullptr)
        return;
    pItem->bChecked = bChecked;
    m_pPeer->SetChecked(nID, bChecked);
}

void CDialog::SetItemLimit(int nID, int nChars) {
    if (FindItem(nID) != nullptr)
        m_pPeer->SetLimitText(nID, nChars);
}

void CDialog::SetItemFocus(int nID) {
    if (FindItem(nID) != nullptr)
        m_pPeer->SetFocus(nID);
}

std::vector<int> CDialog::RadioGroupOf(int nID) const {
    std::vector<int> group;
    bool bFound = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const DlgControlDef& def = *m_items[i].pDef;
        // Example: controls A (WS_GROUP, radio), B (radio), C (WS_GROUP, radio), D (radio). For B,
        // the loop collects A and B, then stops at C because bFound is true, giving {A, B}. For D,
        // the group is cleared at C and ends as {C, D}. Non-radio controls are skipped without
        // ending a group, and an unknown id gives an empty vector.
        if (i > 0 && (def.nStyle & WS_GROUP) != 0) {
            if (bFound)
                break;
            group.clear();
        }
        if (def.eKind == DlgControlKind::RadioButton)
            group.push_back(def.nID);
        bFound = bFound || def.nID == nID;
    }
    return bFound ? group : std::vector<int>{};
}

// CDialog: input from the backend.

void CDialog::Notify(int nID, UINT nCode) {
    // Loading or saving the fields must not set off the handlers that react to the user.
    if (m_nExchangeDepth > 0 || m_bEnded)
        return;
    // A notification OnCommand handles stops here. Only an unhandled click of IDOK or IDCANCEL
    // gets default processing, so an override that handles IDOK itself must call EndDialog.
    if (OnCommand(nID, nCode) || nCode != BN_CLICKED)
        return;
    if (nID == IDOK)
        OnOK();
    else if (nID == IDCANCEL)
        OnCancel();
}

void CDialog::DispatchTextChanged(int nID, const std::string& strText) {
    ItemState* pItem = FindItem(nID);
    if (pItem == nullptr)
        return;
    // The stored text changes before Notify, so a handler calling GetItemText sees the new text.
    pItem->strText = strText;
    Notify(nID, EN_CHANGE);
}

void CDialog::DispatchClicked(int nID) {
    ItemState* pItem = FindItem(nID);
    // A click on a control marked disabled in the layer is dropped, even if the peer delivered it.
    if (pItem == nullptr || !pItem->bEnabled)
        return;
    // Radio state changes before Notify, so a BN_CLICKED handler already sees the clicked button
    // checked and the rest of its group cleared.
    if (pItem->pDef->eKind == DlgControlKind::RadioButton) {
        for (int nOther : RadioGroupOf(nID))
            SetItemChecked(nOther, nOther == nID);
    }
    Notify(nID, BN_CLICKED);
}

void CDialog::DispatchCancel() {
    // Once the dialog has ended, Escape or the close box is ignored, so OnCancel cannot overwrite
    // the recorded result.
    if (!m_bEnded)
        OnCancel();
}

void CDialog::DispatchShowWindow() {
    // The backend gets no say in the arguments: bShow is always true and nStatus always 0.
    OnShowWindow(true, 0);
}
