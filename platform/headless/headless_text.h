#pragma once
// Text as the headless backend records it: in cells of characters, read by tests as UTF-8.

#include <string>
#include <string_view>

/// The UTF-8 of UTF-16 units that are characters of their own: the program draws no surrogate
/// pairs.
std::string Utf16UnitsToUtf8(std::u16string_view text);

/// The cell of nCellSize pixels that pixel coordinate nPixel falls in; cells left of or above
/// the origin count down from -1.
constexpr int CellOf(int nPixel, int nCellSize) {
    return nPixel >= 0 ? nPixel / nCellSize : -((-nPixel + nCellSize - 1) / nCellSize);
}
