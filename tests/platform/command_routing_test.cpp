// Commands go to the first handler along view, child frame, application, main frame; their
// enable state comes from the first update handler that sets it, else from whether anyone
// handles them; a disabled command never runs, whichever way it comes.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "res/resource.h"
#include "test_program.h"

namespace {

// One routing row: whether child frame "A" is opened first, the command, the expected enable state
// (also what SendCommand must return), and the single log entry its handler writes.
struct RoutingCase {
    const char* szName;
    bool bChildOpen;
    UINT nID;
    bool bEnabled;
    const char* szRan;  // the handler that runs, or null
};

// ID_TOOLS_HEXCALC is handled by both the view and the main frame, so the view wins with a child
// open and the main frame without one; ID_VIEW_HEX and ID_EDIT_REPLACE have update handlers that
// set only a mark, so enablement falls back to whether a handler exists.
const RoutingCase kRoutingCases[] = {
    {"ViewCommand", true, ID_EDIT_COPY, true, "view:copy"},
    {"ViewBeatsMainFrame", true, ID_TOOLS_HEXCALC, true, "view:hexcalc"},
    {"ChildFrameCommand", true, ID_WINDOW_SPLIT, true, "child:split"},
    {"ApplicationCommand", true, ID_FILE_OPEN, true, "app:open"},
    {"MainFrameCommand", true, ID_TOOLS_BASECONV, true, "main:baseconv"},
    {"UpdateHandlerEnables", true, ID_EDIT_UNDO, true, "view:undo"},
    {"UpdateHandlerDisables", true, ID_EDIT_PASTE, false, nullptr},
    {"UpdateSettingOnlyTheMarkFallsBackToHandled", true, ID_VIEW_HEX, true, "view:hex"},
    {"UpdateSettingOnlyTheMarkWithoutHandler", true, ID_EDIT_REPLACE, false, nullptr},
    {"NobodyHandles", true, ID_FILE_SAVE, false, nullptr},
    {"NoChild_ApplicationCommand", false, ID_FILE_OPEN, true, "app:open"},
    {"NoChild_MainFrameTakesSharedCommand", false, ID_TOOLS_HEXCALC, true, "main:hexcalc"},
    {"NoChild_ViewCommandIsDisabled", false, ID_EDIT_COPY, false, nullptr},
};

class CommandRoutingTest : public PlatformTest,
                           public ::testing::WithParamInterface<RoutingCase> {};

// The log is cleared after opening the child so its activation entry "A+" is not counted against
// the command.
TEST_P(CommandRoutingTest, StateAndHandlerFollowTheRoutingPath) {
    const RoutingCase& c = GetParam();
    if (c.bChildOpen) {
        ASSERT_NE(OpenChild("A"), nullptr);
    }
    m_log.clear();

    EXPECT_EQ(QueryCommandState(m_frame, c.nID).bEnabled, c.bEnabled);
    EXPECT_EQ(m_backend.SendCommand(c.nID), c.bEnabled);

    // A disabled command must leave the log empty; an enabled one writes exactly one entry.
    const EventLog expected = c.szRan != nullptr ? EventLog{c.szRan} : EventLog{};
    EXPECT_EQ(m_log, expected);
}

INSTANTIATE_TEST_SUITE_P(Platform, CommandRoutingTest, ::testing::ValuesIn(kRoutingCases),
                         CaseName());

// Both view modes are radio items and only hex is checked; ID_VIEW_DEC stays disabled because
// nobody handles it.
TEST_F(PlatformTest, UpdateHandlerMarksReachTheState) {
    ASSERT_NE(OpenChild("A"), nullptr);
    const CommandState hex = QueryCommandState(m_frame, ID_VIEW_HEX);
    EXPECT_EQ(hex.nCheck, 1);
    EXPECT_TRUE(hex.bRadio);
    const CommandState dec = QueryCommandState(m_frame, ID_VIEW_DEC);
    EXPECT_EQ(dec.nCheck, 0);
    EXPECT_TRUE(dec.bRadio);
    EXPECT_FALSE(dec.bEnabled) << "a mark alone does not enable a command nobody handles";
}

// The view's m_bCanPaste and m_bCanUndo drive its update handlers, and flipping them between runs
// shows the state is read anew each time rather than cached.
TEST_F(PlatformTest, UpdateHandlerIsAskedAgainBeforeEveryRun) {
    TestChildFrame* pChild = OpenChild("A");
    ASSERT_NE(pChild, nullptr);
    m_log.clear();

    // Ctrl+V is refused while the view cannot paste, and the key is spent on the refusal.
    m_backend.SendKey('V', MOD_CONTROL, U'v');
    EXPECT_TRUE(m_log.empty());
    // The refused accelerator does not fall through to the view as a plain key either.
    EXPECT_TRUE(pChild->m_wndView.m_keys.empty());

    pChild->m_wndView.m_bCanPaste = true;
    m_backend.SendKey('V', MOD_CONTROL, U'v');
    EXPECT_EQ(m_log, EventLog{"view:paste"});

    pChild->m_wndView.m_bCanUndo = false;
    // ExecuteCommand reports false for the now disabled undo and the log keeps only the earlier
    // paste.
    EXPECT_FALSE(ExecuteCommand(m_frame, ID_EDIT_UNDO));
    EXPECT_EQ(m_log, EventLog{"view:paste"});
}

// One accelerator row; a null szRan means the key should reach the view's key list instead of
// running a command.
struct KeyCase {
    const char* szName;
    UINT nVirtKey;
    UINT nModifiers;
    const char* szRan;  // the command's handler, or null when the key goes to the view
};

// The real accelerator table 128 of the program, matched with exact modifiers.
const KeyCase kKeyCases[] = {
    {"CtrlZ", 'Z', MOD_CONTROL, "view:undo"},
    {"CtrlShiftZ", 'Z', MOD_CONTROL | MOD_SHIFT, "view:redo"},
    {"AltBackspace", VK_BACK, MOD_ALT, "view:undo"},
    {"F3", VK_F3, MOD_NONE, "view:findnext"},
    {"CtrlAltZ", 'Z', MOD_CONTROL | MOD_ALT, nullptr},
    {"ShiftF3", VK_F3, MOD_SHIFT, nullptr},
    {"CtrlO", 'O', MOD_CONTROL, "app:open"},
    {"UnboundCtrlQ", 'Q', MOD_CONTROL, nullptr},
    {"PlainZ", 'Z', MOD_NONE, nullptr},
};

// Modifiers must match exactly, so Ctrl+Alt+Z and Shift+F3 do not count as Ctrl+Z or F3 and go to
// the view.
class AcceleratorTest : public PlatformTest, public ::testing::WithParamInterface<KeyCase> {};

// Exactly one of two outcomes holds: the command ran and the view saw no key, or nothing ran and
// the view saw just this virtual key.
TEST_P(AcceleratorTest, KeyBecomesItsCommandOrReachesTheView) {
    const KeyCase& c = GetParam();
    TestChildFrame* pChild = OpenChild("A");
    ASSERT_NE(pChild, nullptr);
    m_log.clear();

    m_backend.SendKey(c.nVirtKey, c.nModifiers);

    if (c.szRan != nullptr) {
        EXPECT_EQ(m_log, EventLog{c.szRan});
        EXPECT_TRUE(pChild->m_wndView.m_keys.empty());
    } else {
        EXPECT_TRUE(m_log.empty());
        EXPECT_EQ(pChild->m_wndView.m_keys, std::vector<UINT>{c.nVirtKey});
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, AcceleratorTest, ::testing::ValuesIn(kKeyCases), CaseName());

TEST_F(PlatformTest, KeysReachTheFocusedViewWithControlStateAndCharacters) {
    TestChildFrame* pChild = OpenChild("A");
    ASSERT_NE(pChild, nullptr);
    TestView& view = pChild->m_wndView;
    ASSERT_TRUE(view.HasFocus());

    m_backend.SendKey('A', MOD_NONE, U'a');
    m_backend.SendKey(VK_HOME, MOD_CONTROL);
    m_backend.SendKey('Q', MOD_CONTROL, U'q');  // Control combinations type nothing
    m_backend.SendKey('Q', MOD_ALT, U'q');      // nor do Alt ones

    // Every key reaches the view with its modifiers, but only the plain 'a' yields a character;
    // m_controlDownAtKey holds what IsControlDown said during each key, true for Ctrl+Home and
    // Ctrl+Q and false for Alt+Q.
    EXPECT_EQ(view.m_keys, (std::vector<UINT>{'A', VK_HOME, 'Q', 'Q'}));
    EXPECT_EQ(view.m_controlDownAtKey, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(view.m_chars, std::vector<UINT>{U'a'});
    // The Control state is released once SendKey returns.
    EXPECT_FALSE(m_backend.IsControlDown());
}

}  // namespace
