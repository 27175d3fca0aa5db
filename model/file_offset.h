#pragma once

#include <cstdint>

// Every position and length inside a file is 64-bit, so disk images past 4 GiB work the same way
// as small files.
using FileOffset = std::uint64_t;
