#include "platform/wnd.h"

#include "platform/app.h"
#include "platform/frame.h"

namespace {

CWnd* g_pCapture = nullptr;

// Pins a thumb position into the range; an inverted range pins it to its minimum.
int ClampToRange(int nPos, int nMin, int nMax) {
    if (nPos > nMax)
        nPos = nMax;
    return nPos < nMin ? nMin : nPos;
}

}  // namespace

CWnd::CWnd() = default;

// Derived parts are gone by now, so only the base handlers run; the caret, the capture and the
// peer still have to let go of this object.
CWnd::~CWnd() {
    DestroyWindow();
}

bool CWnd::Create(CMDIChildWnd* pParent, UINT /*nID*/) {
    if (pParent == nullptr || m_pPeer != nullptr)
        return false;
    m_pPeer = AfxGetBackend().CreateWindowPeer(*this, *pParent);
    if (m_pPeer == nullptr)
        return false;
    m_pParent = pParent;
    pParent->AttachView(this);
    return true;
}

void CWnd::DestroyWindow() {
    if (m_pPeer == nullptr)
        return;
    OnDestroy();
    if (GetCaretState().pOwner == this)
        DestroyCaret();
    if (g_pCapture == this)
        ReleaseCapture();
    while (!m_timers.empty())
        KillTimer(m_timers.begin()->first);
    m_pPeer.reset();
}

void CWnd::Invalidate(bool bErase) {
    InvalidateRect(nullptr, bErase);
}

void CWnd::InvalidateRect(const CRect* pRect, bool bErase) {
    const CRect rcClient = GetClientRect();
    const CRect rc = pRect != nullptr ? pRect->IntersectWith(rcClient) : rcClient;
    if (rc.IsRectEmpty())
        return;
    m_rcInvalid = m_rcInvalid.UnionWith(rc);
    m_bErasePending = m_bErasePending || bErase;
    if (m_pPeer != nullptr)
        m_pPeer->InvalidateChanged();
}

void CWnd::SetScrollRange(int /*nBar*/, int nMin, int nMax, bool /*bRedraw*/) {
    m_nScrollMin = nMin;
    m_nScrollMax = nMax;
    m_nScrollPos = ClampToRange(m_nScrollPos, m_nScrollMin, m_nScrollMax);
    if (m_pPeer != nullptr)
        m_pPeer->ScrollBarChanged();
}

int CWnd::SetScrollPos(int /*nBar*/, int nPos, bool /*bRedraw*/) {
    const int nPrevious = m_nScrollPos;
    m_nScrollPos = ClampToRange(nPos, m_nScrollMin, m_nScrollMax);
    if (m_pPeer != nullptr)
        m_pPeer->ScrollBarChanged();
    return nPrevious;
}

int CWnd::GetScrollPos(int /*nBar*/) const {
    return m_nScrollPos;
}

void CWnd::GetScrollRange(int /*nBar*/, int* pMin, int* pMax) const {
    if (pMin != nullptr)
        *pMin = m_nScrollMin;
    if (pMax != nullptr)
        *pMax = m_nScrollMax;
}

void CWnd::SetFocus() {
    if (m_pPeer != nullptr)
        m_pPeer->SetFocus();
}

bool CWnd::HasFocus() const {
    return m_pPeer != nullptr && m_pPeer->HasFocus();
}

void CWnd::SetCapture() {
    if (g_pCapture == this)
        return;
    ReleaseCapture();
    g_pCapture = this;
    if (m_pPeer != nullptr)
        m_pPeer->SetCapture(true);
}

void CWnd::ReleaseCapture() {
    CWnd* pHolder = g_pCapture;
    if (pHolder == nullptr)
        return;
    g_pCapture = nullptr;
    if (pHolder->m_pPeer != nullptr)
        pHolder->m_pPeer->SetCapture(false);
}

CWnd* CWnd::GetCapture() {
    return g_pCapture;
}

void CWnd::OnPaint(CDC& /*dc*/) {}

bool CWnd::OnEraseBkgnd(CDC& dc) {
    dc.FillWhiteRect(GetClientRect());
    return true;
}

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {}
void CWnd::OnVScroll(UINT /*nSBCode*/, UINT /*nPos*/) {}
void CWnd::OnMouseWheel(int /*nNotches*/) {}
void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
void CWnd::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
void CWnd::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {}
void CWnd::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {}
void CWnd::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
void CWnd::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {}
void CWnd::OnTimer(UINT /*nIDEvent*/) {}

void CWnd::SetTimer(UINT nIDEvent, UINT nElapse) {
    // An interval of 0 would stop the peer's timer; the shortest one fires as often as it can.
    const UINT nInterval = nElapse > 0 ? nElapse : 1;
    m_timers[nIDEvent] = nInterval;
    if (m_pPeer != nullptr)
        m_pPeer->TimerChanged(nIDEvent, nInterval);
}

void CWnd::KillTimer(UINT nIDEvent) {
    if (m_timers.erase(nIDEvent) == 0)
        return;
    if (m_pPeer != nullptr)
        m_pPeer->TimerChanged(nIDEvent, 0);
}
void CWnd::OnDestroy() {}

bool CWnd::OnCmdMsg(UINT /*nID*/, int /*nCode*/, CCmdUI* /*pCmdUI*/, bool /*bQueryOnly*/) {
    return false;
}

void CWnd::DispatchPaint(CDC& dc) {
    const bool bErase = IsEraseDue();
    // Cleared before the handlers run, so that what they invalidate waits for the next paint.
    m_rcInvalid = CRect{};
    m_bErasePending = false;
    if (bErase)
        OnEraseBkgnd(dc);
    OnPaint(dc);
}

void CWnd::DispatchSize(int cx, int cy) {
    const CSize sizeOld = m_sizeClient;
    m_sizeClient = {cx, cy};
    // What lies outside the new client area will never be painted.
    m_rcInvalid = m_rcInvalid.IntersectWith(GetClientRect());
    if (m_rcInvalid.IsRectEmpty())
        m_bErasePending = false;
    // The view does not redraw itself whole on a resize: only the uncovered strips are repainted.
    if (cx > sizeOld.cx) {
        const CRect rcRight{sizeOld.cx, 0, cx, cy};
        InvalidateRect(&rcRight, true);
    }
    if (cy > sizeOld.cy) {
        const CRect rcBottom{0, sizeOld.cy, cx, cy};
        InvalidateRect(&rcBottom, true);
    }
    OnSize(0, cx, cy);
}
