#pragma once
// Plain value types of the platform layer: points, rectangles, colours and ids.

#include <cstdint>

using UINT = std::uint32_t;
using COLORREF = std::uint32_t;

/// Packs a colour the way the program's colour constants are written: red in the low byte.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
           (static_cast<COLORREF>(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

/// A rectangle in pixels, half-open on the right and bottom edges.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const CRect&) const = default;

    /// Returns the smallest rectangle holding both; an empty operand adds nothing.
    CRect UnionWith(const CRect& o) const {
        if (IsRectEmpty())
            return o;
        if (o.IsRectEmpty())
            return *this;
        return {left < o.left ? left : o.left, top < o.top ? top : o.top,
                right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
    }
    /// Returns the common part, or an empty rectangle when they do not meet.
    CRect IntersectWith(const CRect& o) const {
        CRect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
                right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
        return r.IsRectEmpty() ? CRect{} : r;
    }
};

/// The placement of a top-level window: its show state and its restored rectangle.
struct WINDOWPLACEMENT {
    UINT length = 44;
    UINT flags = 0;
    int showCmd = 1;
    CRect rcNormalPosition;
};

constexpr UINT WPF_RESTORETOMAXIMIZED = 2;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
