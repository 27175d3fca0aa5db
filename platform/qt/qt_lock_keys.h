#pragma once
// The state of the lock keys, for the status bar's indicator panes.

enum class LockKey { Caps, Num, Scroll };

/// True while the key's light is on. Qt has no call for it on X11; the kernel's keyboard LEDs
/// (/sys/class/leds/*::capslock and so on) tell it. False when no such LED is readable.
bool IsLockKeyOn(LockKey key);
