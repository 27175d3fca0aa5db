/*
 * Builds the text of one shown row. GetBytesPerRow gives the row's byte count: fixed per mode, or
 * in MODE_TEXT as many as fit the client width. FormatRow fills the reused member m_szLine with
 * the offset, the number cells and the character column, and reports where the selection falls.
 * The returned reference is m_szLine itself, so it holds only until the next FormatRow call.
 */
#include <algorithm>
#include <cstdio>

#include "platform/afx_ids.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

constexpr FileOffset FOUR_GIB = 0x100000000ULL;

void PutDigits(std::u16string& line, std::size_t col, const char* digits) {
    for (std::size_t i = 0; digits[i] != '\0'; ++i)
        line[col + i] = static_cast<char16_t>(digits[i]);
}

// The digits of one number cell, most significant first.
void FormatCell(char* out, int nMode, std::uint8_t byte) {
    switch (nMode) {
        case MODE_HEX:
            // Always two upper-case digits with a leading zero; the buffer size leaves room for
            // the terminator.
            std::snprintf(out, 3, "%2.2X", byte);
            break;
        case MODE_DEC:
            // A byte is 0 to 255, so this gives three digits, as 7 becomes "007".
            std::snprintf(out, 4, "%3.3d", byte);
            break;
        default:
            // The first bit tested is 0x80, so 5 becomes "00000101".
            for (int bit = 0; bit < 8; ++bit)
                out[bit] = (byte & (0x80 >> bit)) ? '1' : '0';
            out[8] = '\0';
            break;
    }
}

}  // namespace

int CByteView::GetBytesPerRow() const {
    if (m_nMode != MODE_TEXT)
        return g_nBytesPerRow[m_nMode];
    // A window narrower than one character still shows one byte a row, so nothing divides by 0.
    const int nBytes = g_cxChar > 0 ? (m_cxClient - 10) / g_cxChar : 0;
    return std::max(nBytes, 1);
}

int CByteView::GetOffsetDigits() const {
    // Only a file longer than 4 GiB needs 16 offset digits; at exactly 4 GiB the last offset still
    // fits in 8.
    return m_nFileSize > FOUR_GIB ? 16 : 8;
}

std::string CByteView::FormatOffset(FileOffset nOffset) const {
    return FormatOffset(nOffset, GetOffsetDigits());
}

std::string CByteView::FormatOffset(FileOffset nOffset, int nDigits) {
    char text[24];
    // Zero-padded to nDigits: offset 0x1A0 with 8 digits becomes "000001A0".
    std::snprintf(text, sizeof text, "%0*llX", nDigits, static_cast<unsigned long long>(nOffset));
    return text;
}

const std::u16string& CByteView::FormatRow(std::uint64_t nRow, std::size_t& nLength,
                                           SelectionSpans& spans) {
    const auto B = static_cast<FileOffset>(GetBytesPerRow());
    const int W = CharsPerCell();
    // n indexes the window buffer, while rs is the row's offset in the file.
    const FileOffset n = B * nRow;
    const FileOffset rs = m_nTop + n;
    const FileOffset re = rs + B;
    // A byte exists when it lies in the file and in the window buffer.
    const FileOffset avail =
        m_nFileSize > m_nTop ? std::min<FileOffset>(m_nFileSize - m_nTop, m_pWindow.size()) : 0;
    spans = {};

    const bool bText = m_nMode == MODE_TEXT;
    const int OC = CellColumn();
    // C is the blank column between the number cells and the character column. In hex that is OC +
    // 48, and the characters start at OC + 49.
    const auto C = static_cast<std::size_t>(OC + (W + 1) * static_cast<int>(B));
    nLength = bText ? static_cast<std::size_t>(B) : C + 1 + static_cast<std::size_t>(B);
    m_szLine.assign(nLength, u' ');

    if (bText) {
        // Bytes past avail stay blank, so the file's last row is padded with spaces.
        for (FileOffset k = 0; k < B && n + k < avail; ++k)
            m_szLine[k] = g_displayChar[m_pWindow[n + k]];
    } else if (n < avail) {
        PutDigits(m_szLine, 0, FormatOffset(rs).c_str());
        char cell[9];
        for (FileOffset k = 0; k < B && n + k < avail; ++k) {
            const std::uint8_t byte = m_pWindow[n + k];
            FormatCell(cell, m_nMode, byte);
            PutDigits(m_szLine, static_cast<std::size_t>(OC) + (W + 1) * k, cell);
            m_szLine[C + 1 + k] = g_displayChar[byte];
        }
    }

    const FileOffset lo = m_sel.Low();
    const FileOffset hi = m_sel.High();
    if (lo != hi && lo <= re && hi >= rs) {
        const auto first = static_cast<int>(std::max(lo, rs) - rs);
        const auto last = static_cast<int>(std::min(hi, re) - rs);
        if (bText) {
            spans = {first, 0, last, 0};
        } else {
            const int nChars = static_cast<int>(C) + 1;
            // Ends are one past the last selected byte: in hex, first 2 and last 5 give number
            // columns OC+6 to OC+15, which is cells 2 to 4 and their blanks.
            spans = {OC + (W + 1) * first, nChars + first, OC + (W + 1) * last, nChars + last};
        }
    }
    return m_szLine;
}
