#include "platform/app.h"
#include "platform/frame.h"
#include "platform/wnd.h"

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

bool CMDIChildWnd::CreateFrame(CMDIFrameWnd* pMDIFrame) {
    m_pMDIFrame = pMDIFrame;
    if (pMDIFrame == nullptr || pMDIFrame->GetPeer() == nullptr)
        return false;
    m_pPeer = pMDIFrame->GetPeer()->CreateChildPeer(*this);
    if (m_pPeer == nullptr)
        return false;
    if (OnCreate() == -1) {
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        m_pPeer.reset();
        return false;
    }
    return true;
}

void CMDIChildWnd::SetWindowText(const std::string& text) {
    m_strWindowText = text;
    if (m_pPeer != nullptr)
        m_pPeer->SetWindowText(text);
}

void CMDIChildWnd::MDIActivate() {
    if (m_pPeer != nullptr)
        m_pPeer->Activate();
    // The backend may have reported the activation already; a second report changes nothing.
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->DispatchActivate(this);
}

bool CMDIChildWnd::IsZoomed() const {
    return m_pPeer != nullptr && m_pPeer->IsZoomed();
}

void CMDIChildWnd::PostClose() {
    // By the time the queue runs, the frame may have closed or been freed.
    std::weak_ptr<bool> wpAlive = m_spLifeToken;
    AfxGetBackend().Post([wpAlive, this] {
        if (wpAlive.expired())
            return;
        if (m_pMDIFrame == nullptr || !m_pMDIFrame->IsChildFrame(this))
            return;
        SendClose();
    });
}

void CMDIChildWnd::DestroyWindow() {
    if (m_pPeer == nullptr)
        return;
    if (m_pView != nullptr)
        m_pView->DestroyWindow();
    // The main frame activates another child before this frame's window disappears; this
    // object stays alive until the main frame collects it.
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->ChildDestroyed(this);
    m_pPeer.reset();
}

int CMDIChildWnd::OnCreate() {
    return 0;
}

void CMDIChildWnd::OnClose() {
    DestroyWindow();
}

void CMDIChildWnd::OnSetFocus() {
    if (m_pView != nullptr)
        m_pView->SetFocus();
}

void CMDIChildWnd::OnMDIActivate(bool /*bActivate*/, CMDIChildWnd* /*pActivate*/,
                                 CMDIChildWnd* /*pDeactivate*/) {}

bool CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The base frame handles no commands of its own; the application comes next.
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}
