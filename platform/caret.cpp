// The program's one caret. Its state lives here, once, so that both backends draw the same
// thing; a backend is only told that the owner's caret changed.

#include "platform/wnd.h"

namespace {

CaretState g_caret;

void TellOwner() {
    if (g_caret.pOwner == nullptr)
        return;
    if (IWindowPeer* pPeer = g_caret.pOwner->GetPeer())
        pPeer->CaretChanged();
}

}  // namespace

const CaretState& GetCaretState() {
    return g_caret;
}

void CWnd::DestroyCaret() {
    CWnd* pOldOwner = g_caret.pOwner;
    if (pOldOwner == nullptr)
        return;
    g_caret = CaretState{};
    if (IWindowPeer* pPeer = pOldOwner->GetPeer())
        pPeer->CaretChanged();
}

bool CWnd::CreateSolidCaret(int nWidth, int nHeight) {
    if (m_pPeer == nullptr)
        return false;
    DestroyCaret();
    // A new caret starts hidden once: the owner shows it when it is in place.
    g_caret = CaretState{this, {nWidth, nHeight}, {0, 0}, 1};
    TellOwner();
    return true;
}

bool CWnd::SetCaretPos(CPoint pt) {
    if (g_caret.pOwner == nullptr)
        return false;
    g_caret.pos = pt;
    TellOwner();
    return true;
}

bool CWnd::ShowCaret() {
    if (g_caret.pOwner != this)
        return false;
    if (g_caret.nHideCount > 0)
        --g_caret.nHideCount;
    TellOwner();
    return true;
}

bool CWnd::HideCaret() {
    if (g_caret.pOwner != this)
        return false;
    ++g_caret.nHideCount;
    TellOwner();
    return true;
}
