#pragma once
// Conversions between the layer's plain types and Qt's.

#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "platform/types.h"

/// The layer's strings are UTF-8.
inline QString ToQString(const std::string& str) {
    return QString::fromStdString(str);
}
inline std::string ToStdString(const QString& str) {
    return str.toStdString();
}

inline QRect ToQRect(const CRect& rc) {
    return {rc.left, rc.top, rc.Width(), rc.Height()};
}
inline CRect ToCRect(const QRect& rc) {
    return {rc.left(), rc.top(), rc.x() + rc.width(), rc.y() + rc.height()};
}

inline QColor ToQColor(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}
