#pragma once
// The one view font and its character cell, shared by every view.

#include "platform/backend.h"

extern ViewFont g_hViewFont;
/// Width of one character cell in pixels.
extern int g_cxChar;
/// Height of one text row in pixels.
extern int g_cyChar;

/// Creates the view font through the backend and measures its cell; called once at start-up.
void CreateViewFont();
/// Forgets the view font; called once at exit.
void DeleteViewFont();
