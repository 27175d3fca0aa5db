#include "platform/headless/headless_clipboard.h"

#include <utility>

bool HeadlessClipboardService::SetContents(std::string strText, std::vector<std::uint8_t> bytes) {
    m_text = std::move(strText);
    m_bytes = std::move(bytes);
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
