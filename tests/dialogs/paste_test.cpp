// Paste: bytes or another program's text written over the file from the caret on.

#include <gtest/gtest.h>

#include <string_view>

#include "dialog_host.h"
#include "markup.h"
#include "res/resource.h"

namespace {

using namespace std::string_view_literals;

// Strings in the markup read by ParseMarkup; text is a string_view so an embedded zero character
// survives.
struct PasteCase {
    const char* name;
    const char* file;       // '_' the caret
    std::string_view text;  // the clipboard text
    const char* ourBytes;   // markup of the bytes a copy put beside it; null: another program's
    const char* after;      // '_' where the caret lands
};

// Pasted text overwrites from the caret and is cut at the file's end: "xyz" at "abcd_e" writes
// only "x", and the caret stays on the last byte rather than passing it. Each character becomes
// one byte, so "41" writes '4' and '1', and é, € and ™ give E9, 80 and 99. Bytes copied by this
// program win over the clipboard's text and are pasted whole, zeros included.
const PasteCase kPasteCases[] = {
    {"DigitsAreCharactersNotHex", "_abcdef", "41", nullptr, "41_cdef"},
    {"CutAtTheLastByte", "abcd_e", "xyz", nullptr, "abcd_x"},
    {"EndingOnTheLastByteLeavesTheCaretThere", "abc_de", "xy", nullptr, "abcx_y"},
    {"WindowsCharactersBecomeTheirBytes", "_abcd", "\u00e9\u20ac\u2122", nullptr, "<e9 80 99>_d"},
    {"ForeignTextEndsAtAZeroCharacter", "_abcd", "x\0y"sv, nullptr, "x_bcd"},
    {"EmptyTextChangesNothing", "ab_cd", "", nullptr, "ab_cd"},
    {"OurBytesWithZerosArePastedWhole", "_abcdef", "", "<00>q<00>", "<00>q<00>_def"},
    {"OurBytesBeforeAnyText", "a_bcdef", "ignored", "<ff 80 00>", "a<ff 80 00>_ef"},
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, WritesOverTheFileAsOneUndoableEdit) {
    const PasteCase& c = GetParam();
    const Markup before = ParseMarkup(c.file);
    const Markup after = ParseMarkup(c.after);
    const std::string strBefore(before.bytes.begin(), before.bytes.end());
    const std::string strAfter(after.bytes.begin(), after.bytes.end());
    DialogHost host;
    CByteView& view = host.Open(strBefore);
    view.m_nCaret = *before.caret;
    // A digit position and a selection are set so the checks below can show that pasting leaves
    // both as they were.
    view.m_nDigit = 2;
    view.m_sel.m_nSelAnchor = 1;
    view.m_sel.m_nSelEnd = 3;
    HeadlessClipboardService& clipboard = host.m_host.m_backend.GetClipboardService();
    if (c.ourBytes != nullptr)
        clipboard.SetContents(ParseMarkup(c.ourBytes).bytes, [c](const std::vector<std::uint8_t>&) {
            return std::string(c.text);
        });
    else
        clipboard.SetForeignText(std::string(c.text));

    ASSERT_TRUE(host.Run(ID_EDIT_PASTE));
    EXPECT_EQ(host.Shown(strBefore.size()), strAfter);
    EXPECT_EQ(view.m_nCaret, *after.caret);
    EXPECT_EQ(view.m_nDigit, 2);
    EXPECT_EQ((Markup::Selection{view.m_sel.m_nSelAnchor, view.m_sel.m_nSelEnd}),
              (Markup::Selection{1, 3}));
    // The paste changes only what is shown; the file on disk keeps its bytes until a save.
    EXPECT_EQ(host.Disk(), strBefore);
    EXPECT_TRUE(host.TakeBoxes().empty());

    // Undo must be on even after an empty paste, one undo must restore every byte, and redo must
    // bring the pasted bytes back.
    EXPECT_TRUE(host.IsEnabled(ID_EDIT_UNDO)) << "an empty paste is an edit too";
    host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(host.Shown(strBefore.size()), strBefore);
    EXPECT_FALSE(host.IsEnabled(ID_EDIT_UNDO)) << "one record for the whole paste";
    host.Run(ID_EDIT_REDO);
    EXPECT_EQ(host.Shown(strBefore.size()), strAfter);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Paste, testing::ValuesIn(kPasteCases),
                         [](const auto& row) { return std::string(row.param.name); });

class PasteCommand : public testing::Test {
  protected:
    HeadlessClipboardService& Clipboard() { return m_host.m_host.m_backend.GetClipboardService(); }
    DialogHost m_host;
};

// → has no one-byte form, so the whole paste is refused with one box saying "no byte", and the
// file, caret and undo stay as they were.
TEST_F(PasteCommand, TextWithACharacterThatHasNoByteIsRefusedSayingSo) {
    CByteView& view = m_host.Open("abcdef");
    Clipboard().SetForeignText("x\u2192y");
    ASSERT_TRUE(m_host.Run(ID_EDIT_PASTE));
    const std::vector<std::string> boxes = m_host.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("no byte"), std::string::npos) << boxes[0];
    EXPECT_EQ(m_host.Shown(6), "abcdef");
    EXPECT_EQ(view.m_nCaret, 0u);
    EXPECT_FALSE(m_host.IsEnabled(ID_EDIT_UNDO));
}

// A clipboard holding another kind of data disables Paste and Run reports it unhandled; empty text
// or our own bytes still enable it.
TEST_F(PasteCommand, EnabledOnlyWhileTheClipboardHoldsTextOrBytes) {
    m_host.Open("abcdef");
    Clipboard().SetForeignOther();
    EXPECT_FALSE(m_host.IsEnabled(ID_EDIT_PASTE));
    EXPECT_FALSE(m_host.Run(ID_EDIT_PASTE));
    Clipboard().SetForeignText("");
    EXPECT_TRUE(m_host.IsEnabled(ID_EDIT_PASTE));
    Clipboard().SetContents({0}, [](const std::vector<std::uint8_t>&) { return std::string(); });
    EXPECT_TRUE(m_host.IsEnabled(ID_EDIT_PASTE));
}

// A paste keeps its new bytes only on screen; undone after a later edit, its undo and a save,
// and redone, it still gives back each state in turn.
TEST_F(PasteCommand, UndoneAndRedoneAroundLaterEditsAndASave) {
    // Trace: WXYZ pasted at 1 gives aWXYZfgh, q typed at 2 gives aWqYZfgh, and that is saved; the
    // first undo removes the q, the second the paste, while the disk keeps the saved bytes.
    CByteView& view = m_host.Open("abcdefgh");
    view.m_nCaret = 1;
    view.m_bInTextColumn = true;
    Clipboard().SetForeignText("WXYZ");
    m_host.Run(ID_EDIT_PASTE);
    view.m_nCaret = 2;
    m_host.m_host.m_backend.SendChar(U'q');
    EXPECT_EQ(m_host.Shown(8), "aWqYZfgh");
    m_host.Run(ID_FILE_SAVE);
    m_host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_host.Shown(8), "aWXYZfgh");
    m_host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_host.Shown(8), "abcdefgh");
    m_host.Run(ID_EDIT_REDO);
    EXPECT_EQ(m_host.Shown(8), "aWXYZfgh");
    m_host.Run(ID_EDIT_REDO);
    EXPECT_EQ(m_host.Shown(8), "aWqYZfgh");
    m_host.Run(ID_EDIT_UNDO);
    m_host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(m_host.Shown(8), "abcdefgh");
    EXPECT_EQ(m_host.Disk(), "aWqYZfgh");
}

TEST_F(PasteCommand, FarBelowTheViewScrollsTheCaretIntoSight) {
    CByteView& view = m_host.Open(std::string(0x1000, 'a'), 4);
    view.m_nCaret = 0x800;
    Clipboard().SetForeignText("XYZ");
    m_host.Run(ID_EDIT_PASTE);
    EXPECT_EQ(view.m_nCaret, 0x803u);
    // With four rows the caret's row 0x800 is placed last: top = 0x800 - 3 * 16 = 0x7D0.
    EXPECT_EQ(view.m_nTop, 0x800u - 3 * 16) << "the caret's row is the last whole row";
    HeadlessSurface& surface = m_host.m_host.m_backend.GetSurface(view);
    // The fourth row starts at 0x800, so its hex column shows the pasted X, Y and Z, then an
    // untouched 'a'.
    EXPECT_EQ(surface.RowText(3).substr(10, 11), "58 59 5A 61");
}

}  // namespace
