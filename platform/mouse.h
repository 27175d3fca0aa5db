#pragma once
// The key flags that come with every mouse message: which buttons and modifier keys are down.

#include "platform/types.h"

constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

/// The mouse messages a window receives from the left button and the pointer.
enum class MouseAction { Down, Move, Up, DoubleClick };
