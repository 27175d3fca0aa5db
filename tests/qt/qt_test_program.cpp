#include "tests/qt/qt_test_program.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_view_widget.h"
#include "platform/resources.h"

QtBackend* g_pBackend = nullptr;

namespace {

bool IsAccelerated(UINT nID) {
    const std::vector<AccelDef>& table = LoadAcceleratorResource(IDR_MAINFRAME);
    return std::any_of(table.begin(), table.end(),
                       [nID](const AccelDef& accel) { return accel.nCommand == nID; });
}

}  // namespace

std::string ViewCommand(UINT nID) {
    return "view:" + std::to_string(nID);
}

bool QtTestView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    if (nCode == CN_UPDATE_COMMAND_UI && nID >= ID_VIEW_HEX && nID <= ID_VIEW_TEXT) {
        pCmdUI->SetRadio(nID == ID_VIEW_HEX);  // the mark only: the handler below enables
        return true;
    }
    if (nCode != CN_COMMAND || !IsAccelerated(nID))
        return false;
    if (!bQueryOnly)
        m_log.push_back(ViewCommand(nID));
    return true;
}

void QtTestView::OnPaint(CDC& dc) {
    const ViewFont font = AfxGetBackend().CreateViewFont();
    for (int nRow = 0; nRow < kTestRows; ++nRow) {
        dc.SetBkColor(kRowColors[nRow % 2]);
        dc.TextOut(5, nRow * font.cyChar, kRowText);
    }
}

void QtTestView::OnSize(UINT /*nType*/, int cx, int cy) {
    m_sizes.push_back({cx, cy});
}

void QtTestView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_keys.push_back(nChar);
}

void QtTestView::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_chars.push_back(nChar);
}

void QtTestView::OnVScroll(UINT nSBCode, UINT nPos) {
    m_scrolls.push_back({nSBCode, nPos});
    if (nSBCode == SB_THUMBTRACK)
        SetScrollPos(SB_VERT, static_cast<int>(nPos), true);
}

void QtTestView::OnMouseWheel(int nNotches) {
    m_wheel.push_back(nNotches);
}

void QtTestView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    m_downs.push_back(point);
}

void QtTestView::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    m_ups.push_back(point);
}

bool QtTestChildFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return m_wndView.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

int QtTestChildFrame::OnCreate() {
    return m_wndView.Create(this, AFX_IDW_PANE_FIRST) ? 0 : -1;
}

void QtTestChildFrame::OnClose() {
    m_log.push_back("child:close " + GetWindowText());
    CMDIChildWnd::OnClose();
}

const UINT QtTestMainFrame::s_indicators[5] = {
    ID_SEPARATOR, ID_INDICATOR_FILESIZE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};

int QtTestMainFrame::OnCreate() {
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(s_indicators, static_cast<int>(std::size(s_indicators)))) {
        return -1;
    }
    return m_wndToolBar.CreateEx(this) && m_wndToolBar.LoadToolBar(IDR_MAINFRAME) ? 0 : -1;
}

void QtTestMainFrame::OnClose() {
    m_log.push_back("main:close");
    if (!m_bRefuseClose)
        CMDIFrameWnd::OnClose();
}

const CmdMapEntry<QtTestApp> QtTestApp::s_commands[] = {
    {ID_FILE_NEW, ID_FILE_NEW, &QtTestApp::OnFileNew, nullptr},
};

bool QtTestApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

QtTestProgram::QtTestProgram() {
    m_app.m_pMainWnd = &m_frame;
    if (!m_frame.LoadFrame(IDR_MAINFRAME))
        return;
    m_frame.ShowWindow(SW_SHOWNORMAL);
    QtMainWindow& window = MainWindow();
    window.resize(900, 600);
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
}

QtTestProgram::~QtTestProgram() {
    m_frame.DestroyWindow();
    // The layer frees destroyed frames from its queue, Qt the widgets it was told to let go.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtMainWindow& QtTestProgram::MainWindow() const {
    return *dynamic_cast<QtMainWindow*>(g_pBackend->GetMainWindow());
}

QtViewWidget& QtTestProgram::ViewWidgetOf(const QtTestChildFrame& frame) {
    return *dynamic_cast<QtWindowPeer&>(*frame.m_wndView.GetPeer()).GetWidget();
}

QtTestChildFrame* QtTestProgram::OpenChild(const std::string& strTitle) {
    CMDIChildWnd* pNew = m_frame.CreateNewChild(
        [this] { return std::make_unique<QtTestChildFrame>(m_log); }, IDR_BYTEFRAME);
    auto* pChild = static_cast<QtTestChildFrame*>(pNew);
    if (pChild == nullptr)
        return nullptr;
    pChild->SetWindowText(strTitle);
    QtViewWidget& view = ViewWidgetOf(*pChild);
    (void)QTest::qWaitForWindowExposed(view.viewport());
    (void)QTest::qWaitFor([pChild] { return !pChild->m_wndView.m_sizes.empty(); });
    return pChild;
}
