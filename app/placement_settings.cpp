/*
 * Saves and restores the main window's restored rectangle and show state as five integers in one
 * profile section.
 */
#include "app/placement_settings.h"

#include "platform/app.h"

namespace {
const char SECTION[] = "Settings";
}

WINDOWPLACEMENT ReadPlacementSettings() {
    CWinApp* pApp = AfxGetApp();
    WINDOWPLACEMENT wp;
    // Not stored; set on every read.
    wp.flags = WPF_RESTORETOMAXIMIZED;
    wp.rcNormalPosition.left = pApp->GetProfileInt(SECTION, "left", 10);
    wp.rcNormalPosition.top = pApp->GetProfileInt(SECTION, "top", 10);
    // The defaults give a 790 by 490 rectangle whose corner is at (10, 10).
    wp.rcNormalPosition.bottom = pApp->GetProfileInt(SECTION, "bottom", 500);
    wp.rcNormalPosition.right = pApp->GetProfileInt(SECTION, "right", 800);
    wp.showCmd = pApp->GetProfileInt(SECTION, "showCmd", SW_SHOWMAXIMIZED);
    return wp;
}

void WritePlacementSettings(const WINDOWPLACEMENT& wp) {
    CWinApp* pApp = AfxGetApp();
    pApp->WriteProfileInt(SECTION, "left", wp.rcNormalPosition.left);
    pApp->WriteProfileInt(SECTION, "top", wp.rcNormalPosition.top);
    pApp->WriteProfileInt(SECTION, "bottom", wp.rcNormalPosition.bottom);
    pApp->WriteProfileInt(SECTION, "right", wp.rcNormalPosition.right);
    pApp->WriteProfileInt(SECTION, "showCmd", wp.showCmd);
}
