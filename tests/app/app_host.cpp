/*
 * Drives the whole editor app on the headless backend for tests. Start puts a program name before
 * the arguments, parses them and runs InitInstance. Idle flushes posted work and then paints. The
 * destructor acts only after Start: it destroys a created main window, runs the work that leaves
 * pending, and calls ExitInstance.
 */
#include "app_host.h"

AppHost::AppHost() = default;

AppHost::~AppHost() {
    if (!m_bStarted)
        return;
    if (m_app.m_pMainWnd != nullptr && m_app.m_pMainWnd->IsWindowCreated()) {
        m_app.m_pMainWnd->DestroyWindow();
    }
    m_backend.RunPending();
    m_app.ExitInstance();
}

bool AppHost::Start(const std::vector<std::string>& args) {
    std::vector<const char*> argv = {"octopad"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    m_app.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    m_bStarted = true;
    return m_app.InitInstance();
}

void AppHost::TypeAt(CByteView& view, FileOffset nOffset, char32_t ch) {
    view.m_nCaret = nOffset;
    view.m_bInTextColumn = true;
    view.EnsureVisible(nOffset);
    m_backend.SendChar(ch);
}

void AppHost::Idle() {
    m_backend.RunPending();
    m_backend.PaintAll();
}
