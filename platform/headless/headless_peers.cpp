/*
 * Holds what the headless screen would show. The main-frame peer keeps the caption, placement,
 * status panes, menu, toolbar and bar visibility for tests to read. The child peer passes
 * activation on to its MDI frame. The window peer keeps focus in the backend. Destroying a
 * main-frame or window peer makes the backend forget it.
 */
#include "platform/headless/headless_peers.h"

#include "platform/afx_ids.h"
#include "platform/headless/headless_backend.h"
#include "platform/resources.h"

HeadlessMainFramePeer::~HeadlessMainFramePeer() {
    m_backend.ForgetMainFrame(this);
}

void HeadlessMainFramePeer::ShowWindow(int nCmdShow) {
    m_nLastShowCmd = nCmdShow;
    // For example, SW_MAXIMIZE and then SW_HIDE leaves the placement's showCmd at SW_MAXIMIZE,
    // while the last command reads SW_HIDE.
    if (nCmdShow != SW_HIDE)
        m_placement.showCmd = nCmdShow;
}

void HeadlessMainFramePeer::CreateStatusBar(const std::vector<UINT>& indicators) {
    m_panes.clear();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        // For example, indicators {X, ID_SEPARATOR, Y} give three panes: empty, empty, and Y's
        // string.
        m_panes.push_back(i == 0 || indicators[i] == ID_SEPARATOR ? std::string()
                                                                  : LoadResString(indicators[i]));
    }
    // Building the status bar also marks it visible, so IsControlBarVisible reports it.
    m_barVisible[AFX_IDW_STATUS_BAR] = true;
}

void HeadlessMainFramePeer::SetPaneText(int nIndex, const std::string& text) {
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return;
    m_panes[static_cast<std::size_t>(nIndex)] = text;
}

std::string HeadlessMainFramePeer::GetPaneText(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return {};
    return m_panes[static_cast<std::size_t>(nIndex)];
}

void HeadlessMainFramePeer::CreateToolBar(UINT nID) {
    m_nToolBar = nID;
    m_barVisible[AFX_IDW_TOOLBAR] = true;
}

bool HeadlessMainFramePeer::IsControlBarVisible(UINT nBarID) const {
    auto it = m_barVisible.find(nBarID);
    return it != m_barVisible.end() && it->second;
}

std::unique_ptr<IChildFramePeer> HeadlessMainFramePeer::CreateChildPeer(CMDIChildWnd& frame) {
    return std::make_unique<HeadlessChildFramePeer>(frame);
}

void HeadlessChildFramePeer::Activate() {
    // A child with no MDI frame has no one to tell, so nothing happens.
    if (CMDIFrameWnd* pMain = m_frame.GetMDIFrame())
        pMain->DispatchActivate(&m_frame);
}

HeadlessWindowPeer::~HeadlessWindowPeer() {
    m_backend.ForgetWindow(&m_wnd);
}

void HeadlessWindowPeer::SetFocus() {
    m_backend.SetFocusWindow(&m_wnd);
}

bool HeadlessWindowPeer::HasFocus() const {
    return m_backend.GetFocusWindow() == &m_wnd;
}
