/*
 * Runs the MDI main frame. LoadFrame creates the backend peer, and until it succeeds the
 * peer-facing methods do nothing. The frame owns its child frames and keeps an activation order
 * whose back is the most recently active child. It switches the peer's menu between its own
 * resource and the children's resource. Commands go first to the active child, then to this
 * frame's table, then to the application. Destroyed children are parked and freed later by a
 * posted task.
 */
#include <algorithm>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/control_bars.h"
#include "platform/frame.h"
#include "platform/resources.h"
#include "platform/wnd.h"

// Each row names a command ID range (here one ID), its handler and an optional update handler.
// OnCmdMsg hands the table to DispatchCmdMap once the active child has declined the command.
const CmdMapEntry<CMDIFrameWnd> CMDIFrameWnd::s_commands[] = {
    {ID_APP_EXIT, ID_APP_EXIT, &CMDIFrameWnd::OnAppExit, nullptr},
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, &CMDIFrameWnd::OnViewToolbar,
     &CMDIFrameWnd::OnUpdateViewToolbar},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, &CMDIFrameWnd::OnViewStatusBar,
     &CMDIFrameWnd::OnUpdateViewStatusBar},
    {ID_WINDOW_CASCADE, ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade,
     &CMDIFrameWnd::OnUpdateWindowArrangement},
    {ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTile,
     &CMDIFrameWnd::OnUpdateWindowArrangement},
    {ID_WINDOW_ARRANGE, ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange,
     &CMDIFrameWnd::OnUpdateWindowArrangement},
};

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

bool CMDIFrameWnd::LoadFrame(UINT nIDResource) {
    m_pPeer = AfxGetBackend().CreateMainFramePeer(*this);
    if (m_pPeer == nullptr)
        return false;
    m_nIDResource = nIDResource;
    m_pPeer->SetMenu(nIDResource);
    // Field 0 of the resource string is the frame caption; CreateNewChild takes field 1 for child
    // titles.
    SetWindowText(ResStringField(LoadResString(nIDResource), 0));
    // A failed OnCreate drops the peer, so the frame reads as not loaded.
    if (OnCreate() == -1) {
        m_pPeer.reset();
        return false;
    }
    // A new frame window starts with the idle text in its message pane.
    OnSetMessageString(LoadResString(AFX_IDS_IDLEMESSAGE));
    return true;
}

CMDIChildWnd* CMDIFrameWnd::CreateNewChild(
    const std::function<std::unique_ptr<CMDIChildWnd>()>& factory, UINT nIDResource) {
    std::unique_ptr<CMDIChildWnd> pNew = factory();
    // A child that fails CreateFrame is freed with pNew here and never joins m_children.
    if (pNew == nullptr || !pNew->CreateFrame(this))
        return nullptr;
    CMDIChildWnd* pFrame = pNew.get();
    m_children.push_back(std::move(pNew));
    const std::string strTitle = ResStringField(LoadResString(nIDResource), 1);
    pFrame->SetTitle(strTitle);
    pFrame->SetWindowText(strTitle);
    // DispatchActivate shows this menu while any child is active, so it is set before the new
    // child is activated.
    m_nChildMenu = nIDResource;
    pFrame->MDIActivate();
    return pFrame;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> frames;
    frames.reserve(m_children.size());
    for (const std::unique_ptr<CMDIChildWnd>& pChild : m_children)
        frames.push_back(pChild.get());
    return frames;
}

bool CMDIFrameWnd::IsChildFrame(const CMDIChildWnd* pFrame) const {
    return std::any_of(
        m_children.begin(), m_children.end(),
        [pFrame](const std::unique_ptr<CMDIChildWnd>& p) { return p.get() == pFrame; });
}

void CMDIFrameWnd::SetWindowText(const std::string& text) {
    m_strWindowText = text;
    if (m_pPeer != nullptr)
        m_pPeer->SetWindowText(text);
}

WINDOWPLACEMENT CMDIFrameWnd::GetWindowPlacement() const {
    return m_pPeer != nullptr ? m_pPeer->GetWindowPlacement() : WINDOWPLACEMENT{};
}

void CMDIFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT& wp) {
    if (m_pPeer != nullptr)
        m_pPeer->SetWindowPlacement(wp);
}

void CMDIFrameWnd::ShowWindow(int nCmdShow) {
    if (m_pPeer != nullptr)
        m_pPeer->ShowWindow(nCmdShow);
}

void CMDIFrameWnd::DestroyWindow() {
    if (m_pPeer == nullptr)
        return;
    // Least recently active first, so that no survivor is activated on the way down.
    while (!m_children.empty()) {
        // With no activation recorded, children go in creation order.
        CMDIChildWnd* pChild =
            m_activationOrder.empty() ? m_children.front().get() : m_activationOrder.front();
        pChild->DestroyWindow();
        // The child may already have reported itself through ChildDestroyed. Removing it here when
        // it is still listed makes sure every pass shrinks m_children.
        if (IsChildFrame(pChild))
            ChildDestroyed(pChild);
    }
    m_pPeer.reset();
    AfxGetBackend().Quit(0);
}

bool CMDIFrameWnd::TranslateAccelerator(UINT nVirtKey, UINT nModifiers) {
    // Matching is exact: Ctrl+Shift+S does not fire an accelerator defined for Ctrl+S.
    for (const AccelDef& accel : LoadAcceleratorResource(m_nIDResource)) {
        if (accel.nVirtKey != nVirtKey || accel.nModifiers != nModifiers)
            continue;
        // The key is spent on its command even when the command is refused.
        ExecuteCommand(*this, accel.nCommand);
        return true;
    }
    return false;
}

void CMDIFrameWnd::OnSetMessageString(const std::string& text) {
    if (m_pStatusBar != nullptr)
        m_pStatusBar->SetPaneText(0, text);
}

int CMDIFrameWnd::OnCreate() {
    return 0;
}

void CMDIFrameWnd::OnClose() {
    DestroyWindow();
}

bool CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The active child routes through its view, itself and the application.
    if (m_pActiveChild != nullptr && m_pActiveChild->OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly)) {
        return true;
    }
    if (DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly))
        return true;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

void CMDIFrameWnd::DispatchActivate(CMDIChildWnd* pFrame) {
    // Activating the active child again does nothing, and a frame not owned here is ignored.
    if (pFrame == m_pActiveChild)
        return;
    if (pFrame != nullptr && !IsChildFrame(pFrame))
        return;
    CMDIChildWnd* pOld = m_pActiveChild;
    // The old child hears of its deactivation before m_pActiveChild changes, and it is told which
    // frame is coming.
    if (pOld != nullptr)
        pOld->OnMDIActivate(false, pFrame, pOld);
    m_pActiveChild = pFrame;
    if (m_pPeer != nullptr)
        m_pPeer->SetMenu(pFrame != nullptr ? m_nChildMenu : m_nIDResource);
    if (pFrame == nullptr)
        return;
    // Erase, then push, so m_activationOrder holds no duplicates and ends with the most recent
    // child. For example, order A,B,C followed by activating A gives B,C,A.
    std::erase(m_activationOrder, pFrame);
    m_activationOrder.push_back(pFrame);
    pFrame->OnMDIActivate(true, pFrame, pOld);
    pFrame->OnSetFocus();
}

void CMDIFrameWnd::ChildDestroyed(CMDIChildWnd* pFrame) {
    auto it = std::find_if(
        m_children.begin(), m_children.end(),
        [pFrame](const std::unique_ptr<CMDIChildWnd>& p) { return p.get() == pFrame; });
    if (it == m_children.end())
        return;
    // The frame object is most likely on the call stack: it is freed from the queue.
    m_destroyed.push_back(std::move(*it));
    m_children.erase(it);
    std::erase(m_activationOrder, pFrame);
    std::weak_ptr<bool> wpAlive = m_spLifeToken;
    AfxGetBackend().Post([wpAlive, this] {
        if (!wpAlive.expired())
            CollectDestroyed();
    });
    if (m_pActiveChild != pFrame)
        return;
    // When the active child goes, the most recently active survivor takes over; with none left,
    // the frame's own menu returns.
    if (m_activationOrder.empty()) {
        DispatchActivate(nullptr);
    } else {
        m_activationOrder.back()->MDIActivate();
    }
}

void CMDIFrameWnd::CollectDestroyed() {
    m_destroyed.clear();
}

void CMDIFrameWnd::OnAppExit() {
    // Through the close request, so that a derived frame's close handling runs.
    SendClose();
}

void CMDIFrameWnd::OnViewToolbar() {
    if (m_pPeer == nullptr)
        return;
    // Each call flips visibility; a bar never built reads as hidden, so the first toggle shows it.
    m_pPeer->ShowControlBar(AFX_IDW_TOOLBAR, !m_pPeer->IsControlBarVisible(AFX_IDW_TOOLBAR));
}

void CMDIFrameWnd::OnUpdateViewToolbar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pPeer != nullptr && m_pPeer->IsControlBarVisible(AFX_IDW_TOOLBAR) ? 1 : 0);
}

void CMDIFrameWnd::OnViewStatusBar() {
    if (m_pPeer == nullptr)
        return;
    m_pPeer->ShowControlBar(AFX_IDW_STATUS_BAR, !m_pPeer->IsControlBarVisible(AFX_IDW_STATUS_BAR));
}

void CMDIFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pPeer != nullptr && m_pPeer->IsControlBarVisible(AFX_IDW_STATUS_BAR) ? 1
                                                                                            : 0);
}

void CMDIFrameWnd::OnWindowCascade() {
    if (m_pPeer != nullptr)
        m_pPeer->MDICascade();
}

void CMDIFrameWnd::OnWindowTile() {
    if (m_pPeer != nullptr)
        m_pPeer->MDITile();
}

void CMDIFrameWnd::OnWindowArrange() {
    if (m_pPeer != nullptr)
        m_pPeer->MDIIconArrange();
}

void CMDIFrameWnd::OnUpdateWindowArrangement(CCmdUI* pCmdUI) {
    // With no child frame there is nothing to arrange.
    pCmdUI->Enable(MDIGetActive() != nullptr);
}
