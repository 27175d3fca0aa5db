#pragma once
// The application icon.

#include <QIcon>

/// The program's icon in 16, 32, 48 and 256 pixels.
QIcon AppIcon();
