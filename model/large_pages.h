#pragma once

#include <cstddef>
#include <cstdint>

// Blocks of many megabytes (a pasted run, the bytes of a copy) are touched page by page the
// first time they are filled, and in pages of 4 KiB that first touch costs more than the filling
// itself. Over such a block the system is asked for its large pages instead. Advice only: where
// the system has none to give, everything works as before.

// Asks for large pages over the part of the len bytes at p that whole large pages cover.
void AdviseLargePages(void* p, std::size_t len) noexcept;

// A block of len bytes (len > 0) for bytes about to be written: a large one starts on a large
// page and is advised as above. Released with std::free(); nullptr when memory runs out.
std::uint8_t* AllocateBlock(std::size_t len) noexcept;
