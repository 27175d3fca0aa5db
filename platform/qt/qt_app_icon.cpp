/*
 * Builds one icon from four bundled PNG sizes, and Qt picks the best fit for each use.
 */
#include "platform/qt/qt_app_icon.h"

#include <QString>

QIcon AppIcon() {
    QIcon icon;
    for (const int nSize : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/octopad/octopad-%1.png").arg(nSize), QSize(nSize, nSize));
    return icon;
}
