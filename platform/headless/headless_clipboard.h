#pragma once
// The headless clipboard: what the program put there, and what a test plays another program
// putting there.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"

class HeadlessClipboardService : public IClipboardService {
  public:
    bool SetContents(std::vector<std::uint8_t> bytes, ClipboardTextMaker makeText) override;
    std::optional<std::vector<std::uint8_t>> GetBytes() const override { return m_bytes; }
    std::optional<std::string> GetText() const override;
    bool HasTextOrBytes() const override { return m_text.has_value() || m_bytes.has_value(); }

    // Scripting, for tests.
    /// Another program puts a text, and nothing else, on the clipboard.
    void SetForeignText(const std::string& strText);
    /// Another program puts something that is neither text nor bytes (an image, say).
    void SetForeignOther();
    /// How many times the program replaced the clipboard's content.
    int GetSetCount() const { return m_nSets; }

  private:
    // The text once made; until then m_makeText makes it from m_bytes.
    mutable std::optional<std::string> m_text;
    mutable ClipboardTextMaker m_makeText;
    std::optional<std::vector<std::uint8_t>> m_bytes;
    int m_nSets = 0;
};
