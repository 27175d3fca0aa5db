/*
 * Keeps the backend's view font globally and copies its cell size into plain ints.
 */
#include "view/view_font.h"

#include "platform/app.h"

ViewFont g_hViewFont;
int g_cxChar = 0;
int g_cyChar = 0;

void CreateViewFont() {
    g_hViewFont = AfxGetBackend().CreateViewFont();
    g_cxChar = g_hViewFont.cxChar;
    g_cyChar = g_hViewFont.cyChar;
}

void DeleteViewFont() {
    // The cell sizes keep their last values.
    g_hViewFont = ViewFont{};
}
