#pragma once
// The road of one key press, the same on every backend.

#include <string_view>

#include "platform/types.h"

class CWnd;
class CMDIFrameWnd;

/// Delivers one key press: the main frame's accelerator table first (pFrame may be null); a key
/// it does not take goes to pFocus (may be null) as a key down, then as the characters it typed,
/// unless Control or Alt is held. A window that the key-down handler destroyed receives nothing
/// more. nVirtKey 0 stands for a key with no virtual-key code that only types characters.
void DispatchKeyPress(CMDIFrameWnd* pFrame, CWnd* pFocus, UINT nVirtKey, UINT nModifiers,
                      std::u32string_view chars);
