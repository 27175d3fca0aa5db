#pragma once
// The system clipboard: a text that every program reads, and beside it the exact bytes, which
// only this program reads back.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The private type under which the exact bytes of a copy travel, zero bytes included, between
/// files, windows and running instances of the program.
constexpr const char* CLIPBOARD_BYTES_MIME = "application/x-octopad-bytes";

/// Makes the UTF-8 text that other programs read from the bytes of a copy. It is called when a
/// program first asks for the text, which may be never: a large copy pasted back into this
/// program costs no conversion, and no second copy of itself in memory.
using ClipboardTextMaker = std::function<std::string(const std::vector<std::uint8_t>& bytes)>;

class IClipboardService {
  public:
    virtual ~IClipboardService() = default;
    /// Replaces everything the clipboard holds with the bytes, under the private type, and the
    /// text makeText makes of them; false when the system refused them (the clipboard then
    /// keeps what it held).
    virtual bool SetContents(std::vector<std::uint8_t> bytes, ClipboardTextMaker makeText) = 0;
    /// The bytes under the private type, or nothing when the clipboard holds none.
    virtual std::optional<std::vector<std::uint8_t>> GetBytes() const = 0;
    /// The clipboard's text as UTF-8, or nothing when it holds no text.
    virtual std::optional<std::string> GetText() const = 0;
    /// Whether the clipboard holds text or the private bytes, answered without reading them.
    virtual bool HasTextOrBytes() const = 0;
};
