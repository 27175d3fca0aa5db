#include "tests/contract/headless_driver.h"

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

void HeadlessDriver::DragThumb(TestView& view, int nPos) {
    // The headless scroll bar is the layer's own state; a drag is reported as the system would.
    view.OnVScroll(SB_THUMBTRACK, static_cast<UINT>(nPos));
}

ShownScrollBar HeadlessDriver::ScrollBarOf(const TestView& view) const {
    ShownScrollBar bar{0, 0, view.GetScrollPos(SB_VERT)};
    view.GetScrollRange(SB_VERT, &bar.nMin, &bar.nMax);
    return bar;
}

bool HeadlessDriver::IsCaretDrawnAt(TestView& view, CPoint pt) {
    const CaretState& caret = GetCaretState();
    return caret.IsVisible() && caret.pOwner == &view && caret.pos == pt;
}

std::string HeadlessDriver::ProgressShown() const {
    const std::vector<ShownProgress>& shown = m_backend.GetProgressService().GetShown();
    return !shown.empty() && shown.back().bOpen ? shown.back().strText : std::string();
}
