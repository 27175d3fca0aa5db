/*
 * A clipboard that stores the program's bytes together with a function that makes text from them.
 * The text is made at the first GetText, then cached and the maker dropped. The foreign setters
 * replace everything, the way another program would.
 */
#include "platform/headless/headless_clipboard.h"

#include <utility>

bool HeadlessClipboardService::SetContents(std::vector<std::uint8_t> bytes,
                                           ClipboardTextMaker makeText) {
    m_bytes = std::move(bytes);
    m_makeText = std::move(makeText);
    m_text.reset();
    ++m_nSets;
    return true;
}

std::optional<std::string> HeadlessClipboardService::GetText() const {
    if (m_makeText) {
        // The text is made at most once per SetContents; every later read returns the cached copy.
        m_text = m_makeText(*m_bytes);
        m_makeText = nullptr;
    }
    return m_text;
}

void HeadlessClipboardService::SetForeignText(const std::string& strText) {
    m_text = strText;
    m_makeText = nullptr;
    m_bytes.reset();
}

void HeadlessClipboardService::SetForeignOther() {
    m_text.reset();
    m_makeText = nullptr;
    m_bytes.reset();
}
