// Which commands are offered in which state of the program, as the menus, keys and buttons see
// them: one row per command, one column per state.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <string>

#include "app_host.h"
#include "child_process.h"
#include "platform/afx_ids.h"
#include "platform/cmd_target.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

enum State { NO_FILE, WRITABLE, READ_ONLY, EDITED_AND_SEARCHED, STATE_COUNT };

struct CommandRow {
    const char* name;
    UINT nID;
    std::array<bool, STATE_COUNT> enabled;  // in the order of State
};

const CommandRow kCommands[] = {
    {"Open", ID_FILE_OPEN, {true, true, true, true}},
    {"Save", ID_FILE_SAVE, {false, false, false, true}},
    {"Print", ID_FILE_PRINT, {false, true, true, true}},
    {"Close", ID_FILE_CLOSE, {false, true, true, true}},
    {"Exit", ID_APP_EXIT, {true, true, true, true}},
    {"Copy", ID_EDIT_COPY, {false, true, true, true}},
    // Paste needs bytes on the clipboard, which only the last state has, and a writable file.
    {"Paste", ID_EDIT_PASTE, {false, false, false, true}},
    {"JumpToOffset", ID_VIEW_JUMP, {false, true, true, true}},
    {"Undo", ID_EDIT_UNDO, {false, false, false, true}},
    {"Redo", ID_EDIT_REDO, {false, false, false, false}},
    {"FindData", ID_EDIT_FIND, {false, true, true, true}},
    {"FindNext", ID_EDIT_FINDNEXT, {false, false, false, true}},
    {"Replace", ID_EDIT_REPLACE, {false, true, false, true}},
    // A file that may only be read cannot be cut short either.
    {"Truncate", ID_EDIT_TRUNCATE, {false, true, false, true}},
    {"Toolbar", ID_VIEW_TOOLBAR, {true, true, true, true}},
    {"StatusBar", ID_VIEW_STATUS_BAR, {true, true, true, true}},
    {"Hex", ID_VIEW_HEX, {false, true, true, true}},
    {"Dec", ID_VIEW_DEC, {false, true, true, true}},
    {"Bin", ID_VIEW_BIN, {false, true, true, true}},
    {"Text", ID_VIEW_TEXT, {false, true, true, true}},
    {"HexCalculator", ID_TOOLS_HEXCALC, {true, true, true, true}},
    {"BaseConvertor", ID_TOOLS_BASECONV, {true, true, true, true}},
    {"Cascade", ID_WINDOW_CASCADE, {false, true, true, true}},
    {"Tile", ID_WINDOW_TILE_HORZ, {false, true, true, true}},
    {"ArrangeIcons", ID_WINDOW_ARRANGE, {false, true, true, true}},
    {"About", ID_APP_ABOUT, {true, true, true, true}},
    {"New", ID_FILE_NEW, {false, false, false, false}},
    {"Cut", ID_EDIT_CUT, {false, false, false, false}},
    {"NextPane", ID_NEXT_PANE, {false, false, false, false}},
    {"PreviousPane", ID_PREV_PANE, {false, false, false, false}},
    {"RecentFile", ID_FILE_MRU_FILE1, {true, true, true, true}},
};
constexpr std::size_t kCommandCount = std::size(kCommands);

using StateReport = std::array<bool, kCommandCount>;

/// The enable state of every command of the table as the program is now.
StateReport Query(AppHost& host) {
    StateReport report{};
    for (std::size_t i = 0; i < kCommandCount; ++i)
        report[i] = QueryCommandState(host.MainFrame(), kCommands[i].nID).bEnabled;
    return report;
}

/// The program started in the state, with a small file for the states that have one.
StateReport ReportFor(State state, const std::string& strPath) {
    AppHost host;
    if (!host.Start())
        return {};
    if (state == NO_FILE)
        return Query(host);
    CChildFrame* pFrame = host.m_app.OpenInNewChild(strPath);
    if (pFrame == nullptr)
        return {};
    host.m_backend.ResizeView(pFrame->m_wndView, 800, 160);
    if (state == EDITED_AND_SEARCHED) {
        host.m_backend.SendChar(U'7');
        pFrame->m_wndView.m_strFind = "ab";
        host.m_backend.GetClipboardService().SetContents(
            {'a', 'b'}, [](const std::vector<std::uint8_t>&) { return std::string("ab"); });
    }
    return Query(host);
}

class CommandStates : public testing::TestWithParam<CommandRow> {
  protected:
    static void SetUpTestSuite() {
        TempDir dir;
        const std::string strPath = dir.File("f");
        ASSERT_TRUE(WriteWholeFile(strPath, {'a', 'b', 'c', 'd'}));
        ASSERT_EQ(::chmod(strPath.c_str(), 0644), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
        for (const State state : {NO_FILE, WRITABLE, EDITED_AND_SEARCHED})
            s_reports[state] = ReportFor(state, strPath);
        // Read-only takes another user, whom the file's owner lets read but not write.
        const auto readOnly = RunInChild(
            [&] { return BecomeUnprivileged() ? ReportFor(READ_ONLY, strPath) : StateReport{}; });
        ASSERT_TRUE(readOnly.has_value());
        s_reports[READ_ONLY] = *readOnly;
    }

    static std::array<StateReport, STATE_COUNT> s_reports;
};

std::array<StateReport, STATE_COUNT> CommandStates::s_reports{};

TEST_P(CommandStates, IsOfferedExactlyInItsStates) {
    const char* const stateNames[] = {"no file", "a writable file", "a read-only file",
                                      "an edit, a Find data pattern and bytes to paste"};
    std::size_t nRow = 0;
    while (kCommands[nRow].nID != GetParam().nID)
        ++nRow;
    for (std::size_t state = 0; state < STATE_COUNT; ++state) {
        EXPECT_EQ(s_reports[state][nRow], GetParam().enabled[state])
            << "with " << stateNames[state];
    }
}

INSTANTIATE_TEST_SUITE_P(App, CommandStates, testing::ValuesIn(kCommands),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
