/*
 * Adapts the headless backend to the contract's BackendDriver. Most actions forward to
 * HeadlessBackend or one of its services, and several ignore the view argument and act on the
 * backend as a whole. A dialog script is queued on the backend and, when the dialog runs, gets a
 * HeadlessDialogHandle wrapping it. Message box texts, progress and printed pages are read back
 * from the records the backend's services keep.
 */
#include "tests/contract/headless_driver.h"

namespace {

/// The headless dialog, worked through its script API.
class HeadlessDialogHandle : public DialogHandle {
  public:
    // The handle holds a reference to the dialog and is built only for the duration of one script
    // call.
    explicit HeadlessDialogHandle(HeadlessDialog& dlg) : m_dlg(dlg) {}
    std::string Text(int nID) const override { return m_dlg.Text(nID); }
    bool IsEnabled(int nID) const override { return m_dlg.IsEnabled(nID); }
    bool IsChecked(int nID) const override { return m_dlg.IsChecked(nID); }
    int FocusID() const override { return m_dlg.FocusID(); }
    bool IsOpen() const override { return m_dlg.IsOpen(); }
    void Type(int nID, const std::string& strText) override { m_dlg.Type(nID, strText); }
    void Clear(int nID) override { m_dlg.Clear(nID); }
    void Click(int nID) override { m_dlg.Click(nID); }
    void PressEnter() override { m_dlg.PressEnter(); }
    void PressEscape() override { m_dlg.PressEscape(); }
    // The close box goes where Escape goes.
    void CloseBox() override { m_dlg.PressEscape(); }

  private:
    HeadlessDialog& m_dlg;
};

}  // namespace

// Every box the backend has shown is listed in the order shown, whether or not the contract test
// looked at it.
std::vector<std::string> HeadlessDriver::BoxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : m_backend.GetShownBoxes())
        texts.push_back(box.strText);
    return texts;
}

void HeadlessDriver::WorkNextDialog(std::function<void(DialogHandle&)> script) {
    // The script is moved into the queued callback. Each run wraps the dialog in a stack handle
    // that dies when the script returns.
    m_backend.QueueDialog([script = std::move(script)](HeadlessDialog& dlg) {
        HeadlessDialogHandle handle(dlg);
        script(handle);
    });
}

// A null frame is passed straight back. Otherwise the view is resized and everything painted, so
// it arrives sized with nothing left to paint.
TestChildFrame* HeadlessDriver::OpenChild(const std::string& strName) {
    TestChildFrame* pChild = m_program.CreateChild(strName);
    if (pChild == nullptr)
        return nullptr;
    // Nothing here lays windows out: the view gets the size a desktop would give it.
    m_backend.ResizeView(pChild->m_wndView, 200, 100);
    m_backend.PaintAll();
    return pChild;
}

void HeadlessDriver::DeliverPaints(TestView& /*view*/) {
    m_backend.PaintAll();
}

void HeadlessDriver::PressKey(TestView& /*view*/, const KeyStroke& key) {
    m_backend.SendKey(key.nVirtKey, key.nModifiers, key.chTyped);
}

void HeadlessDriver::SendMouse(TestView& view, MouseAction eAction, UINT nFlags, CPoint pt) {
    m_backend.SendMouse(view, eAction, nFlags, pt);
}

void HeadlessDriver::DeliverTimers(TestView& /*view*/) {
    m_backend.FireTimers();
}

void HeadlessDriver::PutForeignText(const std::string& strText) {
    m_backend.GetClipboardService().SetForeignText(strText);
}

void HeadlessDriver::PutForeignImage() {
    m_backend.GetClipboardService().SetForeignOther();
}

// This calls the view's own handler with SB_THUMBTRACK and the position. The contract test expects
// the view then to hold that position.
void HeadlessDriver::DragThumb(TestView& view, int nPos) {
    // The headless scroll bar is the layer's own state; a drag is reported as the system would.
    view.OnVScroll(SB_THUMBTRACK, static_cast<UINT>(nPos));
}

// The range is zero-initialised and then filled from the view, and the position is read first, all
// from the layer's state.
ShownScrollBar HeadlessDriver::ScrollBarOf(const TestView& view) const {
    ShownScrollBar bar{0, 0, view.GetScrollPos(SB_VERT)};
    view.GetScrollRange(SB_VERT, &bar.nMin, &bar.nMax);
    return bar;
}

// The caret counts as drawn at pt only when it is visible, owned by this view and placed exactly
// at pt.
bool HeadlessDriver::IsCaretDrawnAt(TestView& view, CPoint pt) {
    const CaretState& caret = GetCaretState();
    return caret.IsVisible() && caret.pOwner == &view && caret.pos == pt;
}

// Only the most recent progress record counts, and only while it is still open. A closed one gives
// the empty text.
std::string HeadlessDriver::ProgressShown() const {
    const std::vector<ShownProgress>& shown = m_backend.GetProgressService().GetShown();
    return !shown.empty() && shown.back().bOpen ? shown.back().strText : std::string();
}

// The path is ignored; pages come from the last recorded job. Each line is followed by a newline,
// so a page with lines "a" and "b" reads "a\nb\n". With no job, the list is empty.
std::vector<std::string> HeadlessDriver::PrintedPages(const std::string& /*strPdfPath*/) const {
    std::vector<std::string> pages;
    const std::vector<PrintedJob>& jobs = m_backend.GetPrintService().GetJobs();
    if (jobs.empty())
        return pages;
    for (const PrintedPage& page : jobs.back().pages) {
        std::string text;
        for (const std::string& line : page)
            text += line + "\n";
        pages.push_back(text);
    }
    return pages;
}
