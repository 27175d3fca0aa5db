#include "platform/headless/headless_clipboard.h"

bool HeadlessClipboardService::SetContents(const std::string& strText,
                                           const std::vector<std::uint8_t>& bytes) {
    if (m_bFailNext) {
        m_bFailNext = false;
        return false;
    }
    m_text = strText;
    m_bytes = bytes;
    ++m_nSets;
    return true;
}

void HeadlessClipboardService::SetForeignText(const std::string& strText) {
    m_text = strText;
    m_bytes.reset();
}

void HeadlessClipboardService::SetForeignOther() {
    m_text.reset();
    m_bytes.reset();
}
