/*
 * Test harness around the byte view. ViewHost creates the font and the main frame, which carries a
 * two-part status bar. Open creates a child frame per file, sizes its view to nRows rows of CY
 * pixels, then opens the file; if opening fails it destroys the frame and returns null. Paint has
 * the backend paint every window and hands back the view's surface. RowOf and Pad build comparable
 * row texts.
 */
#include "view_host.h"

#include "res/resource.h"
#include "view/view_font.h"

int HostChildFrame::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1)
        return -1;
    m_wndView.Create(this, AFX_IDW_PANE_FIRST);
    return 0;
}

// The view sees each command first, so its handlers and enable states take priority; the frame
// answers only when the view does not.
bool HostChildFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return m_wndView.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

int HostMainFrame::OnCreate() {
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_FILESIZE};
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    m_wndStatusBar.Create(this);
    m_wndStatusBar.SetIndicators(indicators, 2);
    return 0;
}

ViewHost::ViewHost() {
    CreateViewFont();
    m_app.m_pMainWnd = &m_frame;
    m_frame.LoadFrame(IDR_MAINFRAME);
}

// Teardown runs in reverse of construction: the windows are destroyed before the font they draw
// with is deleted.
ViewHost::~ViewHost() {
    m_frame.DestroyWindow();
    DeleteViewFont();
}

HostChildFrame* ViewHost::Open(const std::string& path, int nRows, int cx) {
    auto* pFrame = static_cast<HostChildFrame*>(
        m_frame.CreateNewChild([] { return std::make_unique<HostChildFrame>(); }, IDR_BYTEFRAME));
    // The view is given its size before OpenFile, so the file is opened into a view of the
    // requested rows and width.
    m_backend.ResizeView(pFrame->m_wndView, cx, nRows * CY);
    if (!pFrame->m_wndView.OpenFile(path)) {
        pFrame->DestroyWindow();
        return nullptr;
    }
    return pFrame;
}

HeadlessSurface& ViewHost::Paint(CByteView& view) {
    m_backend.PaintAll();
    return m_backend.GetSurface(view);
}

std::u16string RowOf(CByteView& view, std::uint64_t nRow) {
    std::size_t nLength = 0;
    SelectionSpans spans;
    // FormatRow's result may run past the row, so only the first nLength characters are kept.
    return view.FormatRow(nRow, nLength, spans).substr(0, nLength);
}

// Pads with blanks or cuts to exactly nLength characters, matching the fixed width of a formatted
// row.
std::u16string Pad(std::u16string text, std::size_t nLength) {
    text.resize(nLength, u' ');
    return text;
}
