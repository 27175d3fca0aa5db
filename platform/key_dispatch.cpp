/*
 * Routes one key press in a fixed order: the frame's accelerators, then the focus window's key
 * down, then its characters.
 */
#include "platform/key_dispatch.h"

#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/wnd.h"

void DispatchKeyPress(CMDIFrameWnd* pFrame, CWnd* pFocus, UINT nVirtKey, UINT nModifiers,
                      std::u32string_view chars) {
    if (nVirtKey != 0 && pFrame != nullptr && pFrame->TranslateAccelerator(nVirtKey, nModifiers))
        return;
    if (pFocus == nullptr || !pFocus->IsWindowCreated())
        return;
    if (nVirtKey != 0)
        pFocus->OnKeyDown(nVirtKey, 1, 0);
    if ((nModifiers & (MOD_CONTROL | MOD_ALT)) != 0)
        return;
    for (char32_t ch : chars) {
        // Rechecked before each character, since an OnChar handler may destroy the window.
        if (!pFocus->IsWindowCreated())
            return;
        pFocus->OnChar(static_cast<UINT>(ch), 1, 0);
    }
}
