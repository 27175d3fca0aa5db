#pragma once
// Headless dialogs: each one is driven by a script the test queued, which reads and works the
// dialog the way a person does (typing character by character, clicking, Enter, Escape). Every
// dialog shown is recorded with what it showed when it appeared and how it ended.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog_service.h"
#include "platform/resources.h"

class CDialog;
class HeadlessDialogService;

/// One control as the headless screen shows it.
struct HeadlessControl {
    int nID = 0;
    DlgControlKind eKind = DlgControlKind::Label;
    std::string strText;
    bool bEnabled = true;
    bool bChecked = false;
    int nLimit = 0;  // characters typing may reach; 0: no limit
};

/// A dialog as it was shown: its controls and focus when it appeared, and its result.
struct ShownDialog {
    UINT nTemplateID = 0;
    std::string strTitle;
    std::vector<HeadlessControl> controls;
    int nFocusID = 0;
    int nResult = -1;

    /// The control nID as it was shown; null when there is none.
    const HeadlessControl* Control(int nID) const;
};

/// The dialog on screen, as a test sees and drives it.
class HeadlessDialog : public IDialogPeer {
  public:
    HeadlessDialog(HeadlessDialogService& service, CDialog& dlg, const DialogTemplate& tmpl);
    HeadlessDialog(const HeadlessDialog&) = delete;
    HeadlessDialog& operator=(const HeadlessDialog&) = delete;

    // What a person sees.
    UINT TemplateID() const { return m_nTemplateID; }
    std::string Title() const { return m_strTitle; }
    std::string Text(int nID) const;
    bool IsEnabled(int nID) const;
    bool IsChecked(int nID) const;
    int FocusID() const { return m_nFocusID; }
    bool IsOpen() const { return m_bOpen; }

    // What a person does.
    /// Focuses the field, then types one character at a time, each reported as a change; typing
    /// stops at the field's limit, and a disabled field takes nothing.
    void Type(int nID, const std::string& strText);
    /// Selects all of the field's text and deletes it: one change, none when it was empty.
    void Clear(int nID);
    /// Clicks a radio or push button (IDOK and IDCANCEL included); a disabled one ignores it.
    void Click(int nID);
    /// Presses the focused push button, or the default button when the focus is elsewhere.
    void PressEnter();
    /// Escape, as the close box does.
    void PressEscape();

    // IDialogPeer.
    void SetText(int nID, const std::string& strText) override;
    void SetEnabled(int nID, bool bEnabled) override;
    void SetChecked(int nID, bool bChecked) override;
    void SetLimitText(int nID, int nChars) override;
    void SetFocus(int nID) override;
    void RunModal() override;
    void End(int nResult) override;

  private:
    HeadlessControl* Find(int nID);
    const HeadlessControl* Find(int nID) const;

    HeadlessDialogService& m_service;
    CDialog& m_dlg;
    UINT m_nTemplateID;
    std::string m_strTitle;
    std::vector<HeadlessControl> m_controls;
    int m_nFocusID = 0;
    bool m_bOpen = false;
    bool m_bEnded = false;
    int m_nResult = -1;
};

/// The dialogs of the headless backend: scripts to run and the record of what was shown.
class HeadlessDialogService : public IDialogService {
  public:
    using Script = std::function<void(HeadlessDialog&)>;

    std::unique_ptr<IDialogPeer> CreateDialogPeer(CDialog& dlg,
                                                  const DialogTemplate& tmpl) override;

    /// Runs script while the next dialog is up; a dialog left open when it returns is
    /// cancelled. With no script queued a dialog is cancelled at once.
    void QueueDialog(Script script) { m_scripts.push_back(std::move(script)); }
    const std::vector<ShownDialog>& GetShownDialogs() const { return m_shown; }

    // Used by the dialogs.
    Script TakeScript();
    std::size_t Record(ShownDialog shown);
    void RecordResult(std::size_t nIndex, int nResult);

  private:
    std::deque<Script> m_scripts;
    std::vector<ShownDialog> m_shown;
};
