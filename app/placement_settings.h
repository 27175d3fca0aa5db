#pragma once
// The main window's placement, kept in the settings between runs.

#include "platform/types.h"

/// Reads the placement from section "Settings"; absent keys take (10, 10)-(800, 500), maximized.
WINDOWPLACEMENT ReadPlacementSettings();
/// Writes the placement's restored rectangle and show state to section "Settings".
void WritePlacementSettings(const WINDOWPLACEMENT& wp);
