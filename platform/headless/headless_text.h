#pragma once
// What the headless backend records is read by tests as UTF-8.

#include <string>
#include <string_view>

/// The UTF-8 of UTF-16 units that are characters of their own: the program draws no surrogate
/// pairs.
std::string Utf16UnitsToUtf8(std::u16string_view text);
