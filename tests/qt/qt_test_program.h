#pragma once
// A tiny program written against the platform layer and run on the Qt backend: an application,
// a main frame with a toolbar and a status bar, and child frames that each hold one view which
// paints a few rows and records what it receives.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/control_bars.h"
#include "platform/frame.h"
#include "platform/qt/qt_backend.h"
#include "platform/wnd.h"
#include "res/resource.h"

class QtMainWindow;
class QtViewWidget;

/// The one backend of the test process (a process has one QApplication).
extern QtBackend* g_pBackend;

/// What the program did, in order: commands ran ("view:57643", "app:new") and close requests.
using EventLog = std::vector<std::string>;

/// The rows the test view paints: each starts at x = 5, row r at y = r * cyChar, with
/// alternating background colours.
constexpr int kTestRows = 6;
constexpr COLORREF kRowColors[2] = {RGB(255, 255, 160), RGB(160, 224, 255)};
constexpr char16_t kRowText[] = u"Row WWWW 0123";

struct ScrollEvent {
    UINT nCode;
    UINT nPos;
    bool operator==(const ScrollEvent&) const = default;
};

class QtTestView : public CWnd {
  public:
    explicit QtTestView(EventLog& log) : m_log(log) {}

    /// Handles every command of the accelerator table by logging it; gives the display
    /// modes a radio mark at Hex.
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    void OnPaint(CDC& dc) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    /// Follows the thumb while it is dragged, as the real view does; ignores the rest.
    void OnVScroll(UINT nSBCode, UINT nPos) override;
    void OnMouseWheel(int nNotches) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    std::vector<CSize> m_sizes;
    std::vector<UINT> m_keys;
    std::vector<UINT> m_chars;
    std::vector<ScrollEvent> m_scrolls;
    std::vector<int> m_wheel;
    std::vector<CPoint> m_downs;
    std::vector<CPoint> m_ups;

  private:
    EventLog& m_log;
};

class QtTestChildFrame : public CMDIChildWnd {
  public:
    explicit QtTestChildFrame(EventLog& log) : m_wndView(log), m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    int OnCreate() override;
    void OnClose() override;

    QtTestView m_wndView;

  private:
    EventLog& m_log;
};

class QtTestMainFrame : public CMDIFrameWnd {
  public:
    explicit QtTestMainFrame(EventLog& log) : m_log(log) {}

    int OnCreate() override;
    void OnClose() override;

    static const UINT s_indicators[5];
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    bool m_bRefuseClose = false;

  private:
    EventLog& m_log;
};

class QtTestApp : public CWinApp {
  public:
    QtTestApp(IBackend& backend, EventLog& log) : CWinApp(backend), m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

  private:
    void OnFileNew() { m_log.push_back("app:new"); }
    static const CmdMapEntry<QtTestApp> s_commands[];

    EventLog& m_log;
};

/// The test program, started: main frame 128 loaded and shown, no child frame yet. Destroying
/// it destroys the windows and lets Qt delete the widgets.
class QtTestProgram {
  public:
    QtTestProgram();
    ~QtTestProgram();
    QtTestProgram(const QtTestProgram&) = delete;
    QtTestProgram& operator=(const QtTestProgram&) = delete;

    /// Opens a child frame titled strTitle and waits until its view has been sized and shown.
    QtTestChildFrame* OpenChild(const std::string& strTitle);

    QtMainWindow& MainWindow() const;
    static QtViewWidget& ViewWidgetOf(const QtTestChildFrame& frame);

    EventLog m_log;
    QtTestApp m_app{*g_pBackend, m_log};
    QtTestMainFrame m_frame{m_log};
};

/// The log entry of a command the test view ran.
std::string ViewCommand(UINT nID);
