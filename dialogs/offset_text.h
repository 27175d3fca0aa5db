#pragma once
// Offsets typed as hexadecimal text in the dialogs.

#include <string_view>

#include "model/file_offset.h"

/// The offset spelt by the hexadecimal digits (either case) at the start of text, after an
/// optional "0x" or "0X", up to the first character that is not one; 0 when there are none.
/// A value too large for 64 bits gives the largest offset.
FileOffset ParseHexOffset(std::string_view text);
