/*
 * The main window's toolbar is built from a toolbar resource, where id 0 adds a separator and any
 * other id adds a button. Each button's icon is drawn from the command's image rows through the
 * toolbar palette, and its action carries the command id. Hovering shows the command's prompt and
 * a click posts the command through the main window. RefreshStates applies each command's state
 * from a routing root, and leaving the bar restores the idle prompt.
 */
#include "platform/qt/qt_toolbar.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/cmd_target.h"
#include "platform/qt/qt_command_state.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/resources.h"

namespace {

constexpr int kImageWidth = 16;
constexpr int kImageHeight = 15;

/// The toolbar image of a command, transparent where its palette says so; null when it has none.
QImage ToolbarImage(UINT nCommand) {
    const std::vector<std::string>& rows = LoadToolBarImage(nCommand);
    if (rows.empty())
        return {};
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Rows or images smaller than 16 × 15 leave the rest transparent; anything beyond it is
    // ignored.
    for (int y = 0; y < kImageHeight && y < static_cast<int>(rows.size()); ++y) {
        const std::string& row = rows[static_cast<size_t>(y)];
        for (int x = 0; x < kImageWidth && x < static_cast<int>(row.size()); ++x) {
            COLORREF color = 0;
            // A character with no palette colour stays transparent.
            if (ToolbarPaletteColor(row[static_cast<size_t>(x)], &color)) {
                image.setPixelColor(x, y, ToQColor(color));
            }
        }
    }
    return image;
}

/// The button image of a command as an icon.
QIcon IconOf(UINT nCommand) {
    const QImage image = ToolbarImage(nCommand);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

}  // namespace

QtToolBar::QtToolBar(QtMainWindow& window, UINT nID) : QToolBar(&window), m_window(window) {
    setObjectName(QStringLiteral("toolbar"));
    // The bar is fixed to the window: it can be neither moved nor torn off.
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kImageWidth, kImageHeight));
    for (UINT nCommand : LoadToolBarResource(nID)) {
        if (nCommand == 0) {
            addSeparator();
        } else {
            AddButton(nCommand);
        }
    }
}

void QtToolBar::AddButton(UINT nCommand) {
    // The short name is the tool tip and the name a screen reader says for the button.
    const QString strShortName = ToQString(ResStringField(LoadResString(nCommand), 1));
    QAction* pAction = addAction(IconOf(nCommand), strShortName);
    pAction->setData(nCommand);
    pAction->setToolTip(strShortName);
    if (QWidget* pButton = widgetForAction(pAction))
        pButton->setAccessibleName(strShortName);
    connect(pAction, &QAction::hovered, this, [this, nCommand] { m_window.ShowPrompt(nCommand); });
    connect(pAction, &QAction::triggered, this,
            [this, nCommand] { m_window.PostCommand(nCommand); });
}

void QtToolBar::RefreshStates(CCmdTarget& root) {
    for (QAction* pAction : actions()) {
        if (pAction->isSeparator())
            continue;
        // Each button's id, stored in AddButton, selects the command whose state is queried from
        // root.
        ApplyCommandState(*pAction, QueryCommandState(root, pAction->data().toUInt()));
    }
}

void QtToolBar::leaveEvent(QEvent* pEvent) {
    // Hovering an action shows its prompt, but actions give no signal when the pointer leaves, so
    // the idle message comes back here.
    m_window.ShowIdlePrompt();
    QToolBar::leaveEvent(pEvent);
}
