#pragma once
// Modal dialogs run from the templates in res/, their controls, and dialog data exchange.
//
// The layer keeps the state of every control (text, enabled, checked, limit) and decides what a
// click, a keystroke or an exchange does; a backend's dialog peer only shows that state and feeds
// the user's input back through the Dispatch functions of CDialog.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/cmd_target.h"
#include "platform/resources.h"
#include "platform/types.h"

class CWnd;
class CDialog;
class IDialogPeer;

// Control notifications.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x300;

/// One control of a running dialog, addressed by its id. Calls on an item that is not bound to a
/// running dialog do nothing and read as empty, disabled and unchecked.
class CDlgItem {
  public:
    CDlgItem() = default;
    CDlgItem(const CDlgItem&) = delete;
    CDlgItem& operator=(const CDlgItem&) = delete;
    virtual ~CDlgItem() = default;

    /// Enables or disables the control; a disabled control takes no input.
    void EnableWindow(bool bEnable = true);
    bool IsWindowEnabled() const;
    /// The control's text, UTF-8.
    std::string GetWindowText() const;
    /// Sets the control's text; for an edit this fires EN_CHANGE, as typing does (except while
    /// data is being exchanged).
    void SetWindowText(const std::string& str);
    /// Gives the control the keyboard focus.
    void SetFocus();
    int GetDlgCtrlID() const { return m_nID; }

    /// Binds the object to control nID of pDlg (done by DDX_Control and by GetDlgItem).
    void Attach(CDialog* pDlg, int nID);

  protected:
    CDialog* m_pDlg = nullptr;
    int m_nID = 0;
};

/// An edit control.
class CEdit : public CDlgItem {
  public:
    /// Makes the field refuse characters typed beyond nChars (0: no limit); text the program
    /// sets is not cut.
    void SetLimitText(int nChars);
};

/// One data exchange: loading the controls from the fields, or saving (and validating) them.
/// After Fail the remaining exchange calls do nothing.
class CDataExchange {
  public:
    CDataExchange(CDialog* pDlgWnd, bool bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    /// Records nIDC as the control the next validation failure puts the focus on.
    void PrepareCtrl(int nIDC) { m_nIDLastControl = nIDC; }
    /// Ends the exchange as failed and puts the focus on the last prepared control.
    void Fail();
    bool IsFailed() const { return m_bFailed; }

    bool m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    int m_nIDLastControl = 0;

  private:
    bool m_bFailed = false;
};

/// A modal dialog on a template of res/. Derived dialogs override DoDataExchange, OnShowWindow
/// and OnCommand (dispatching through a static notification table).
class CDialog : public CCmdTarget {
  public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    /// A dialog on a template held in memory, which must outlive the dialog.
    explicit CDialog(const DialogTemplate& tmpl, CWnd* pParent = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    /// Shows the dialog and runs it until EndDialog; returns the result (IDOK or IDCANCEL), or
    /// -1 when the template is missing or the backend cannot create the dialog.
    int DoModal();
    /// Loads the controls from the fields (UpdateData(false)); true lets the first tab stop take
    /// the focus.
    virtual bool OnInitDialog();
    /// Moves the fields to and from the controls through the DDX_ and DDV_ functions.
    virtual void DoDataExchange(CDataExchange* /*pDX*/) {}
    /// Saves the fields (UpdateData(true)) and ends the dialog with IDOK only if that succeeded.
    virtual void OnOK();
    /// Ends the dialog with IDCANCEL.
    virtual void OnCancel();
    /// The dialog is being shown; the default processing does nothing else.
    virtual void OnShowWindow(bool bShow, UINT nStatus);
    /// Called for a control notification (BN_CLICKED, EN_CHANGE) unless data is being exchanged;
    /// derived dialogs dispatch through their static notification table. True when handled.
    /// Unhandled clicks of IDOK and IDCANCEL go to OnOK and OnCancel.
    virtual bool OnCommand(int nID, UINT nCode);
    /// A dialog takes no menu commands.
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    /// Runs DoDataExchange in one direction; false when an exchange failed. Control
    /// notifications are not delivered while it runs.
    bool UpdateData(bool bSaveAndValidate = true);
    /// Ends the modal run with nResult; DoModal returns it.
    void EndDialog(int nResult);
    /// The control nID of the running dialog, or null when the template has none (or the dialog
    /// is not running). Edits are CEdit objects.
    CDlgItem* GetDlgItem(int nID);
    /// Checks radio button nIDCheck and clears every other radio button with an id in
    /// [nIDFirst, nIDLast].
    void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck);
    bool IsDlgButtonChecked(int nID) const;
    /// True between the start of DoModal and its return.
    bool IsRunning() const { return m_pTemplate != nullptr; }
    /// True while any dialog is up, from the creation of its window to its destruction.
    static bool IsAnyRunning() { return s_nRunning > 0; }

    // Control state, as CDlgItem reads and changes it.
    std::string GetItemText(int nID) const;
    /// Sets a control's text; an edit's change notification follows unless data is exchanged.
    void SetItemText(int nID, const std::string& strText);
    bool IsItemEnabled(int nID) const;
    void EnableItem(int nID, bool bEnable);
    void SetItemChecked(int nID, bool bChecked);
    void SetItemLimit(int nID, int nChars);
    void SetItemFocus(int nID);
    /// The ids of the radio buttons in the group of control nID, in template order; a group
    /// runs from a control with WS_GROUP (or the first control) up to the next one with it.
    std::vector<int> RadioGroupOf(int nID) const;

    // Entry points for backends: what the user did to the dialog on screen.
    /// The user changed an edit's text (typing, deleting, pasting).
    void DispatchTextChanged(int nID, const std::string& strText);
    /// The user clicked a button (Enter on the default button included); an automatic radio
    /// button checks itself and clears the rest of its group first.
    void DispatchClicked(int nID);
    /// Escape or the close box.
    void DispatchCancel();
    /// The dialog is being shown.
    void DispatchShowWindow();

  private:
    struct ItemState {
        const DlgControlDef* pDef = nullptr;
        std::string strText;
        bool bEnabled = true;
        bool bChecked = false;
        std::unique_ptr<CDlgItem> pItem;  // what GetDlgItem hands out
    };

    ItemState* FindItem(int nID);
    const ItemState* FindItem(int nID) const;
    void Notify(int nID, UINT nCode);
    void BuildItems();
    void FocusFirstTabStop();

    static inline int s_nRunning = 0;
    UINT m_nIDTemplate;
    const DialogTemplate* m_pIndirect = nullptr;  // the template in memory, if given one
    const DialogTemplate* m_pTemplate = nullptr;  // the template of the running dialog
    std::unique_ptr<IDialogPeer> m_pPeer;
    std::vector<ItemState> m_items;
    int m_nResult = -1;
    bool m_bEnded = false;
    int m_nExchangeDepth = 0;
};

/// One row of a dialog's static notification table.
template <class T>
struct DlgNotifyEntry {
    int nID;
    UINT nCode;
    void (T::*pfn)();
};

/// Calls the handler of (nID, nCode) in map; true when the table has one.
template <class T, std::size_t N>
bool DispatchNotifyMap(T* self, const DlgNotifyEntry<T> (&map)[N], int nID, UINT nCode) {
    for (const DlgNotifyEntry<T>& e : map) {
        if (e.nID == nID && e.nCode == nCode) {
            (self->*e.pfn)();
            return true;
        }
    }
    return false;
}

/// Binds rControl to control nIDC of the dialog (on loading and saving alike).
void DDX_Control(CDataExchange* pDX, int nIDC, CDlgItem& rControl);
/// Exchanges a control's text with value.
void DDX_Text(CDataExchange* pDX, int nIDC, std::string& value);
/// Exchanges a control's text with an integer: written in decimal; read as a decimal integer
/// with an optional sign and blanks around it, anything else (empty, letters, out of range)
/// shows "Please enter an integer." and fails the exchange.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, std::int64_t& value);
/// Exchanges the radio group that starts at nIDC with value: the index of the checked button
/// in the group, -1 when none is.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
/// On loading limits the last exchanged edit to nChars typed characters; on saving fails with
/// "Please enter no more than %1 characters." when value is longer.
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int nChars);
/// The characters of a UTF-8 text as a field's limit counts them (continuation bytes are not).
int DlgCharCount(const std::string& str);
