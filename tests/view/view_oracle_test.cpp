// Random typing, undo, redo, scrolling, saving and truncating, checked after every step against a
// plain vector: the window buffer must show exactly the bytes the user made, and the disk must
// hold them after every Save.

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "res/resource.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

// A record on the test's own undo and redo stacks: undoing it writes old at nOffset, and the
// record pushed onto the other stack swaps old and now.
struct Edit {
    FileOffset nOffset;
    std::uint8_t old;  // what applying the record writes
    std::uint8_t now;
};

// The user's view of the two stacks: a hundred deep, the oldest dropped.
void PushBounded(std::deque<Edit>& stack, Edit edit) {
    // At UNDO_DEPTH (100) records the oldest one, at the front, goes first, as in the view's
    // stacks, which are built with that depth.
    if (stack.size() == UNDO_DEPTH)
        stack.pop_front();
    stack.push_back(edit);
}

// Pops the newest record, writes its old byte into the expected bytes and pushes the swapped
// record onto the other stack. Typing 'A' over 'x' at 10 gives {10,'x','A'}; undo writes 'x' and
// pushes {10,'A','x'}, and redo then writes 'A' back.
void MoveTop(std::deque<Edit>& from, std::deque<Edit>& to, std::vector<std::uint8_t>& bytes) {
    Edit edit = from.back();
    from.pop_back();
    bytes[edit.nOffset] = edit.old;
    PushBounded(to, {edit.nOffset, edit.now, edit.old});
}

// After a truncate to nEnd bytes, records for offsets nEnd and above name bytes that no longer
// exist; with nEnd 100, offset 99 stays and 100 goes.
void DropPast(std::deque<Edit>& stack, FileOffset nEnd) {
    std::erase_if(stack, [nEnd](const Edit& e) { return e.nOffset >= nEnd; });
}

class ViewOracle : public testing::Test {
  protected:
    void SetUp() override {
        // 5 * 10240 + 123 = 51323 bytes, so the file spans several window buffers and scrolling
        // must reload them.
        m_bytes = PatternBytes(5 * WINDOW_SIZE + 123, 7, 0);
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), m_bytes));
        m_pFrame = m_host.Open(m_dir.File("f"), 8);
        ASSERT_NE(m_pFrame, nullptr);
        // One paint before any step, so the view has laid itself out before the first keystroke.
        m_host.Paint(View());
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    // Offsets at the edges of windows and rows come up far more often than chance would have it.
    FileOffset PickOffset() {
        const FileOffset nSize = m_bytes.size();
        switch (m_rng() % 4) {
            case 0: {
                // One byte before, at or after a window boundary k * WINDOW_SIZE for k 0 to 5; for
                // k 2 that is 20479, 20480 or 20481.
                const FileOffset edge = (m_rng() % 6) * WINDOW_SIZE + (m_rng() % 3) - 1;
                return std::min<FileOffset>(edge, nSize - 1);
            }
            case 1:
                // Near the top row, so the byte is likely on screen; in half the cases the offset
                // is uniform over the file.
                return std::min<FileOffset>(View().m_nTop + m_rng() % 200, nSize - 1);
            default:
                return m_rng() % nSize;
        }
    }
    void Type() {
        const FileOffset nOffset = PickOffset();
        View().m_nCaret = nOffset;
        View().m_bInTextColumn = true;
        View().m_nDigit = 1;
        // A printable ASCII character, 0x20 to 0x7E.
        const auto ch = static_cast<std::uint8_t>(0x20 + m_rng() % 0x5F);
        m_host.m_backend.SendChar(ch);
        // Typing the byte already there pushes no expected record, so the test expects the view's
        // undo stack not to grow either.
        if (m_bytes[nOffset] == ch)
            return;
        PushBounded(m_undo, {nOffset, m_bytes[nOffset], ch});
        m_bytes[nOffset] = ch;
    }
    // Cuts a little off the end, so that the file stays large enough to scroll through.
    void Truncate() {
        const FileOffset nSize = m_bytes.size();
        // With 51323 bytes, nSize / 8 is 6415, so the caret lands between 44908 and 51322.
        const FileOffset nCaret = nSize - 1 - m_rng() % (nSize / 8);
        View().m_nCaret = nCaret;
        View().EnsureVisible(nCaret);
        // The confirmation the command asks for is answered Yes in advance.
        m_host.m_backend.QueueMessageBoxAnswer(IDYES);
        m_host.m_backend.SendCommand(ID_EDIT_TRUNCATE);
        // A caret on the last byte keeps every byte, so nothing is expected to change.
        if (nCaret + 1 >= m_bytes.size())
            return;
        m_bytes.resize(nCaret + 1);
        DropPast(m_undo, nCaret + 1);
        DropPast(m_redo, nCaret + 1);
    }
    void Scroll() {
        const UINT codes[] = {SB_LINEDOWN, SB_LINEUP, SB_THUMBTRACK};
        const UINT code = codes[m_rng() % 3];
        View().OnVScroll(code, static_cast<UINT>(m_rng() % (SCROLL_RANGE + 1)));
    }
    void Step() {
        // Undo takes 12 % of the rolls, redo 10 %, save 5 %, truncate a quarter of 1 %. A branch
        // whose stack is empty falls to the next: roll 50 with no undo records goes to redo, or to
        // save when redo is empty too.
        const unsigned roll = m_rng() % 100;
        if (roll < 45) {
            Type();
        } else if (roll < 57 && !m_undo.empty()) {
            ASSERT_TRUE(m_host.m_backend.SendCommand(ID_EDIT_UNDO));
            MoveTop(m_undo, m_redo, m_bytes);
        } else if (roll < 67 && !m_redo.empty()) {
            ASSERT_TRUE(m_host.m_backend.SendCommand(ID_EDIT_REDO));
            MoveTop(m_redo, m_undo, m_bytes);
        } else if (roll < 72) {
            m_host.m_backend.SendCommand(ID_FILE_SAVE);
            ASSERT_EQ(ReadWholeFile(m_dir.File("f")), m_bytes);
        } else if (roll < 73 && m_rng() % 4 == 0) {
            Truncate();
        } else {
            Scroll();
        }
    }
    // Only the bytes that are inside both the buffer and the file are compared: with m_nTop 51000
    // and 51323 bytes, 323 are compared.
    void CheckWindow(int nStep) {
        ASSERT_EQ(View().m_nFileSize, m_bytes.size()) << nStep;
        ASSERT_LT(View().m_nTop, m_bytes.size()) << nStep;
        const FileOffset nShown =
            std::min<FileOffset>(View().m_pWindow.size(), m_bytes.size() - View().m_nTop);
        for (FileOffset i = 0; i < nShown; ++i) {
            ASSERT_EQ(View().m_pWindow[i], m_bytes[View().m_nTop + i])
                << "step " << nStep << " offset " << View().m_nTop + i;
        }
    }
    // m_dir is declared before m_host, so it is destroyed after the host and the file it holds
    // open.
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
    std::vector<std::uint8_t> m_bytes;
    std::deque<Edit> m_undo;
    std::deque<Edit> m_redo;
    // A fixed seed repeats the same steps on every run, so a failing step number can be
    // reproduced.
    std::mt19937_64 m_rng{20261212};
};

TEST_F(ViewOracle, WhatTheUserSeesIsAlwaysWhatTheyMade) {
    // ASSERT_NO_FATAL_FAILURE stops at the first step whose actions or window check fail and
    // reports that step.
    for (int step = 0; step < 4000; ++step) {
        ASSERT_NO_FATAL_FAILURE(Step()) << "step " << step;
        ASSERT_NO_FATAL_FAILURE(CheckWindow(step));
    }
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_dir.File("f")), m_bytes);
}

}  // namespace
