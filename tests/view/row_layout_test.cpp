// Row texts and selection spans of the four display modes.

#include <gtest/gtest.h>

#include <vector>

#include "temp_dir.h"
#include "view_host.h"

namespace {

// Byte i holds the low byte of i, so every cell's value can be read off its offset: offset 0x1A3
// holds 0xA3.
std::vector<std::uint8_t> Ramp(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

// One parameterised row: the display mode, the file's bytes, the row to format, and its exact text
// padded to the full width of that mode.
struct RowCase {
    const char* name;
    int nMode;
    std::vector<std::uint8_t> content;
    std::uint64_t nRow;
    std::u16string expected;
};

class RowLayout : public testing::TestWithParam<RowCase> {};

// Each case writes its own file and opens a fresh ten-row host, then switches to the case's mode
// before formatting.
TEST_P(RowLayout, FormatsTheRowExactly) {
    const RowCase& c = GetParam();
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("f"), c.content));
    ViewHost host;
    // 90 pixels: ten bytes a row in MODE_TEXT.
    HostChildFrame* pFrame = host.Open(dir.File("f"), 10, c.nMode == MODE_TEXT ? 90 : 800);
    ASSERT_NE(pFrame, nullptr);
    pFrame->m_wndView.SetMode(c.nMode);
    EXPECT_EQ(RowOf(pFrame->m_wndView, c.nRow), c.expected);
}

// Row widths follow from the layout. In hex, 16 cells of three characters after a ten-character
// offset end at 58, and the characters start at 59, giving 75. Decimal fits ten cells of four
// (characters at 51, width 61). Binary fits six cells of nine (characters at 65, width 71). In the
// partial hex row, the blanks for missing cells keep the characters at 59. In TextSecondRow, row 7
// covers offsets 70 to 79, but only 70 to 75 exist, showing "FGHIJK".
INSTANTIATE_TEST_SUITE_P(
    Modes, RowLayout,
    testing::Values(RowCase{"HexFullRow", MODE_HEX, Ramp(0x1C0), 0x1A,
                            u"000001A0  A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF  "
                            u"\u00A0........\u00A9.\u00AB.\u2010\u00AE."},
                    RowCase{"HexLastPartialRow", MODE_HEX, Ramp(0x43), 4,
                            Pad(Pad(u"00000040  40 41 42", 59) + u"@AB", 75)},
                    RowCase{"HexPastTheEndIsBlank", MODE_HEX, Ramp(16), 1, Pad(u"", 75)},
                    RowCase{"EmptyFileIsBlank", MODE_HEX, {}, 0, Pad(u"", 75)},
                    RowCase{"DecDigits",
                            MODE_DEC,
                            {7, 255, 0x41},
                            0,
                            Pad(Pad(u"00000000  007 255 065", 51) + u".\u00FFA", 61)},
                    RowCase{"DecPastTheEnd", MODE_DEC, {7}, 1, Pad(u"", 61)},
                    RowCase{"BinDigits",
                            MODE_BIN,
                            {0x05, 0x80},
                            0,
                            Pad(Pad(u"00000000  00000101 10000000", 65) + u"..", 71)},
                    RowCase{"TextRowFollowsWidth",
                            MODE_TEXT,
                            {'H', 'e', 'l', 'l', 'o', 0x99, 0xA9, 0x00},
                            0,
                            Pad(u"Hello\u2122\u00A9.", 10)},
                    RowCase{"TextSecondRow", MODE_TEXT, Ramp(0x4C), 7, Pad(u"FGHIJK", 10)}),
    [](const testing::TestParamInfo<RowCase>& row) { return std::string(row.param.name); });

// Checks sample entries of the table, then counts every entry that differs from '.'.
TEST(DisplayChars, ShowPrintableWindows1252CharactersAndDotsElsewhere) {
    const struct {
        std::uint8_t byte;
        char16_t shown;
    } cases[] = {{0x00, u'.'},      {0x0A, u'.'},      {0x7F, u'.'},      {0xA8, u'.'},
                 {0xB8, u'.'},      {0x81, u'.'},      {0x41, u'A'},      {0xA9, u'\u00A9'},
                 {0xC0, u'\u00C0'}, {0xFF, u'\u00FF'}, {0x99, u'\u2122'}, {0x82, u'\u201A'},
                 {0x93, u'\u201C'}, {0x20, u' '}};
    for (const auto& c : cases)
        EXPECT_EQ(g_displayChar[c.byte], c.shown) << int(c.byte);
    int nShown = 0;
    for (char16_t ch : g_displayChar)
        nShown += ch != u'.';
    EXPECT_EQ(nShown, 174 - 1);  // "." itself is one of the 174 shown as themselves
}

// Opens a 256-byte ramp at the host's default size. Select writes anchor and end directly, so only
// FormatRow's span computation is tested.
class Selection : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), Ramp(0x100)));
        m_pFrame = m_host.Open(m_dir.File("f"));
        ASSERT_NE(m_pFrame, nullptr);
    }
    // The formatted text is discarded; only the spans FormatRow fills are returned.
    SelectionSpans SpansOf(std::uint64_t nRow) {
        std::size_t nLength = 0;
        SelectionSpans spans;
        m_pFrame->m_wndView.FormatRow(nRow, nLength, spans);
        return spans;
    }
    void Select(FileOffset anchor, FileOffset end) {
        m_pFrame->m_wndView.m_sel.m_nSelAnchor = anchor;
        m_pFrame->m_wndView.m_sel.m_nSelEnd = end;
    }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
};

// The selection is half-open and its order does not matter. Row 1 (0x10 to 0x1F) starts at cell 2,
// so its digit span is 16 to 58 (10 + 2*3 to 10 + 16*3) and its character span is 61 to 75. Row 2
// holds 0x20 to 0x24, so its spans are 10 to 25 (five cells with blanks) and 59 to 64.
TEST_F(Selection, SpansCoverCellsWithTheirBlanksAndCharacters) {
    for (bool bSwapped : {false, true}) {
        bSwapped ? Select(0x25, 0x12) : Select(0x12, 0x25);
        EXPECT_EQ(SpansOf(0), SelectionSpans{}) << bSwapped;
        EXPECT_EQ(SpansOf(1), (SelectionSpans{16, 61, 58, 75})) << bSwapped;
        EXPECT_EQ(SpansOf(2), (SelectionSpans{10, 59, 25, 64})) << bSwapped;
        EXPECT_EQ(SpansOf(3), SelectionSpans{}) << bSwapped;
    }
}

// With the end exclusive, a selection ending at 0x20 reaches row 2 only at its first edge, so both
// of row 2's spans have zero width.
TEST_F(Selection, TouchingARowAtItsEdgeGivesZeroWidthSpans) {
    Select(0x10, 0x20);  // ends exactly where row 2 begins
    const SelectionSpans spans = SpansOf(2);
    EXPECT_EQ(spans.left, spans.right);
    EXPECT_EQ(spans.top, spans.bottom);
    Select(0x10, 0x10);
    EXPECT_EQ(SpansOf(1), SelectionSpans{});
}

// At 90 pixels a row holds ten bytes. Selecting 13 up to 25 covers columns 3 to 10 of row 1 and 0
// to 5 of row 2, with the second span zero-width.
TEST_F(Selection, TextModeHasOneSpan) {
    m_host.m_backend.ResizeView(m_pFrame->m_wndView, 90, 160);
    m_pFrame->m_wndView.SetMode(MODE_TEXT);
    Select(13, 25);
    EXPECT_EQ(SpansOf(1), (SelectionSpans{3, 0, 10, 0}));
    EXPECT_EQ(SpansOf(2), (SelectionSpans{0, 0, 5, 0}));
}

// Builds a sparse 5 GiB file and writes its last four bytes. The caret's offset, 0x13FFFFFFF,
// needs more than eight hex digits, so the offset column widens to 16 and each hex row grows from
// 75 to 83 characters.
TEST(LargeFile, SixteenDigitOffsetsBeyondFourGiB) {
    TempDir dir;
    const std::string path = dir.File("big");
    ASSERT_TRUE(WriteWholeFile(path, {}));
    const FileOffset nSize = 5ULL << 30;
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(nSize)), 0);
    {
        ByteFile file;
        ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
        const std::uint8_t tail[] = {'E', 'N', 'D', '!'};
        ASSERT_TRUE(file.WriteAt(nSize - 4, tail, 4));
    }
    ViewHost host;
    HostChildFrame* pFrame = host.Open(path);
    ASSERT_NE(pFrame, nullptr);
    CByteView& view = pFrame->m_wndView;
    view.m_nCaret = nSize - 1;
    view.ScrollTo(view.m_nCaret);
    view.UpdateCaret();
    EXPECT_EQ(RowOf(view, 0),
              u"000000013FFFFFF0  00 00 00 00 00 00 00 00 00 00 00 00 45 4E 44 21"
              u"  ............END!");
    // Row 1 lies past the end of the file, so it is blank at the widened width.
    EXPECT_EQ(RowOf(view, 1), Pad(u"", 83));
    EXPECT_EQ(host.MessagePane(), "Offset: 000000013FFFFFFF");
}

// The largest offset of a 4 GiB file is 0xFFFFFFFF, which still fits in eight digits.
TEST(LargeFile, FourGiBExactlyKeepsEightDigits) {
    TempDir dir;
    const std::string path = dir.File("four");
    ASSERT_TRUE(WriteWholeFile(path, {}));
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(4ULL << 30)), 0);
    ViewHost host;
    HostChildFrame* pFrame = host.Open(path);
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_wndView.GetOffsetDigits(), 8);
    EXPECT_EQ(RowOf(pFrame->m_wndView, 0).size(), 75u);
}

}  // namespace
