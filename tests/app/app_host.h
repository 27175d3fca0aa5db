#pragma once
// The whole program on the headless backend, started the way a person starts it.

#include <string>
#include <vector>

#include "app/child_frame.h"
#include "app/editor_app.h"
#include "app/main_frame.h"
#include "platform/headless/headless_backend.h"

class AppHost {
  public:
    AppHost();
    ~AppHost();

    /// Starts the program with these command-line arguments; the result of InitInstance.
    bool Start(const std::vector<std::string>& args = {});
    /// Runs posted work and paints, as the message loop does when it is idle.
    void Idle();
    CMainFrame& MainFrame() { return *m_app.GetMainFrame(); }
    CChildFrame* ActiveChild() { return static_cast<CChildFrame*>(MainFrame().MDIGetActive()); }
    std::string Pane(int nIndex) { return MainFrame().m_wndStatusBar.GetPaneText(nIndex); }
    /// Types ch into view's character column at nOffset, as a person would after clicking there.
    void TypeAt(CByteView& view, FileOffset nOffset, char32_t ch);

    HeadlessBackend m_backend;
    CEditorApp m_app{m_backend};

  private:
    bool m_bStarted = false;
};
