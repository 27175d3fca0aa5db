/*
 * Binds the status bar, toolbar and rebar to a main frame whose peer exists and forwards their
 * contents to that peer; the status bar also keeps its pane texts, so GetPaneText answers without
 * asking the peer.
 */
#include "platform/control_bars.h"

#include "platform/afx_ids.h"
#include "platform/frame.h"
#include "platform/resources.h"

namespace {

IMainFramePeer* PeerOf(const CMDIFrameWnd* pFrame) {
    return pFrame != nullptr ? pFrame->GetPeer() : nullptr;
}

}  // namespace

CStatusBar::~CStatusBar() {
    // Unregisters only while the frame still points at this bar, so a newer bar set on the frame
    // stays.
    if (m_pParent != nullptr && m_pParent->GetStatusBar() == this)
        m_pParent->SetStatusBar(nullptr);
}

bool CStatusBar::Create(CMDIFrameWnd* pParent) {
    if (PeerOf(pParent) == nullptr)
        return false;
    m_pParent = pParent;
    pParent->SetStatusBar(this);
    return true;
}

bool CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    IMainFramePeer* pPeer = PeerOf(m_pParent);
    if (pPeer == nullptr || lpIDArray == nullptr || nIDCount < 0)
        return false;
    // Replaces any earlier panes; a count of 0 yields no panes.
    std::vector<UINT> ids(lpIDArray, lpIDArray + nIDCount);
    m_texts.clear();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Pane 0 carries messages, not an indicator string.
        m_texts.push_back(i == 0 || ids[i] == ID_SEPARATOR ? std::string() : LoadResString(ids[i]));
    }
    pPeer->CreateStatusBar(ids);
    return true;
}

bool CStatusBar::SetPaneText(int nIndex, const std::string& text, bool /*bUpdate*/) {
    if (nIndex < 0 || nIndex >= GetCount())
        return false;
    // The text is kept even when the peer is gone, and bUpdate is not consulted.
    m_texts[static_cast<std::size_t>(nIndex)] = text;
    if (IMainFramePeer* pPeer = PeerOf(m_pParent))
        pPeer->SetPaneText(nIndex, text);
    return true;
}

std::string CStatusBar::GetPaneText(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetCount())
        return {};
    return m_texts[static_cast<std::size_t>(nIndex)];
}

bool CToolBar::CreateEx(CMDIFrameWnd* pParent) {
    if (PeerOf(pParent) == nullptr)
        return false;
    m_pParent = pParent;
    return true;
}

bool CToolBar::LoadToolBar(UINT nIDResource) {
    IMainFramePeer* pPeer = PeerOf(m_pParent);
    // Fails when the resource loads empty or the bar was never bound to a frame.
    if (pPeer == nullptr || LoadToolBarResource(nIDResource).empty())
        return false;
    pPeer->CreateToolBar(nIDResource);
    return true;
}

bool CReBar::Create(CMDIFrameWnd* pParent) {
    if (PeerOf(pParent) == nullptr)
        return false;
    m_pParent = pParent;
    return true;
}

bool CReBar::AddBar(CToolBar* pBar) {
    // Only checks that the bar and the frame's peer exist; nothing is recorded.
    return pBar != nullptr && PeerOf(m_pParent) != nullptr;
}
