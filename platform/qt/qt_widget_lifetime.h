#pragma once
// How the backend lets go of a widget whose layer object has been destroyed.

#include <QWidget>

/// Hides the widget and deletes it once control is back in the event loop. The layer often
/// destroys a window from inside one of that window's own event handlers (a close box, a key),
/// so the widget must outlive the handler; its owner has already detached it from the layer.
inline void RetireWidget(QWidget* pWidget) {
    if (pWidget == nullptr)
        return;
    pWidget->hide();
    pWidget->deleteLater();
}
