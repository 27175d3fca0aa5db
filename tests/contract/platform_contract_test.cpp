// What the platform layer promises the program whichever backend runs it: the same test bodies
// run on the headless backend and on the Qt one, each driven the way its own system drives it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/afx_ids.h"
#include "platform/clipboard.h"
#include "platform/file_watch.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/print.h"
#include "platform/progress.h"
#include "temp_dir.h"
#include "tests/contract/backends.h"

namespace {

// SetUp fails every test on a backend whose driver did not leave the main frame created.
template <class Driver>
class PlatformContract : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Program().m_frame.IsWindowCreated()); }

    TestProgram& Program() { return m_driver.Program(); }
    /// Opens a child frame and returns its view, sized and painted, with its records cleared.
    TestView& OpenView(const std::string& strName) {
        TestChildFrame* pChild = m_driver.OpenChild(strName);
        if (pChild == nullptr)
            throw std::runtime_error("the child frame was not created");
        pChild->m_wndView.m_input.clear();
        Program().m_log.clear();
        return pChild->m_wndView;
    }

    Driver m_driver;
};

TYPED_TEST_SUITE(PlatformContract, Backends, BackendName);

/// The view's input without the modifier keys some systems report on the way to a combination.
InputLog WithoutModifierKeys(const InputLog& input) {
    // Only key-down records of Shift, Ctrl and Alt are dropped. For example, Ctrl+Z may reach the
    // view as a Ctrl key entry before the command runs, and that entry is removed before
    // comparing.
    const std::vector<std::string> modifiers = {"key:" + std::to_string(VK_SHIFT),
                                                "key:" + std::to_string(VK_CONTROL),
                                                "key:" + std::to_string(VK_MENU)};
    InputLog result;
    std::copy_if(input.begin(), input.end(), std::back_inserter(result), [&](const auto& entry) {
        return std::find(modifiers.begin(), modifiers.end(), entry) == modifiers.end();
    });
    return result;
}

// The last size the view was told must match its client rect. A paint must have been delivered,
// and nothing may remain invalid.
TYPED_TEST(PlatformContract, NewViewIsSizedAndPainted) {
    TestChildFrame* pChild = this->m_driver.OpenChild("a.bin");
    ASSERT_NE(pChild, nullptr);
    const TestView& view = pChild->m_wndView;
    ASSERT_FALSE(view.m_sizes.empty());
    EXPECT_EQ(view.m_sizes.back(),
              (CSize{view.GetClientRect().Width(), view.GetClientRect().Height()}));
    EXPECT_FALSE(view.GetClientRect().IsRectEmpty());
    EXPECT_NE(std::find(view.m_input.begin(), view.m_input.end(), "paint"), view.m_input.end());
    EXPECT_TRUE(view.GetInvalidRect().IsRectEmpty());
}

// Each pass clears the input first. Invalidate(false) must give a single paint, and
// Invalidate(true) an erase then a paint.
TYPED_TEST(PlatformContract, PaintErasesFirstOnlyWhenAskedTo) {
    TestView& view = this->OpenView("a.bin");
    for (const bool bErase : {false, true}) {
        SCOPED_TRACE(bErase ? "with erase" : "without erase");
        view.m_input.clear();
        view.Invalidate(bErase);
        this->m_driver.DeliverPaints(view);
        EXPECT_EQ(view.m_input, bErase ? (InputLog{"erase", "paint"}) : InputLog{"paint"});
    }
}

// The clip may be larger than the invalidated rectangle but must contain it, which holds exactly
// when intersecting the two gives back the rectangle.
TYPED_TEST(PlatformContract, PaintClipBoxCoversTheInvalidatedRectangle) {
    TestView& view = this->OpenView("a.bin");
    const CRect rcInvalid{10, 5, 60, 20};
    view.InvalidateRect(&rcInvalid, false);
    this->m_driver.DeliverPaints(view);
    ASSERT_FALSE(view.m_paintClips.empty());
    EXPECT_EQ(view.m_paintClips.back().IntersectWith(rcInvalid), rcInvalid)
        << "clip " << view.m_paintClips.back().left << "," << view.m_paintClips.back().top << ","
        << view.m_paintClips.back().right << "," << view.m_paintClips.back().bottom;
}

// Setting the range and position must show on the bar without reporting a scroll event back. A
// thumb drag to 300 must report exactly one SB_THUMBTRACK with 300, after which the layer and the
// bar both hold 300.
TYPED_TEST(PlatformContract, ScrollBarShowsTheLayerAndReportsTheThumbDrag) {
    TestView& view = this->OpenView("a.bin");
    view.SetScrollRange(SB_VERT, 0, 500, true);
    view.SetScrollPos(SB_VERT, 120, true);
    int nMin = -1;
    int nMax = -1;
    view.GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, 500);
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 120);
    EXPECT_EQ(this->m_driver.ScrollBarOf(view), (ShownScrollBar{0, 500, 120}));
    EXPECT_TRUE(view.m_scrolls.empty()) << "showing the layer's state reports nothing back";

    this->m_driver.DragThumb(view, 300);
    EXPECT_EQ(view.m_scrolls, (std::vector<ScrollEvent>{{SB_THUMBTRACK, 300}}));
    EXPECT_EQ(view.GetScrollPos(SB_VERT), 300);
    EXPECT_EQ(this->m_driver.ScrollBarOf(view).nPos, 300);
}

// A new caret is hidden until ShowCaret. Moving it is shown at once and leaves nothing at the old
// point, and HideCaret removes it. DestroyCaret leaves no caret behind for later tests.
TYPED_TEST(PlatformContract, CaretIsDrawnWhereTheWindowPutsItWhileShown) {
    TestView& view = this->OpenView("a.bin");
    const CPoint ptFirst{45, 32};
    const CPoint ptSecond{85, 48};
    ASSERT_TRUE(view.CreateSolidCaret(8, 16));
    ASSERT_TRUE(CWnd::SetCaretPos(ptFirst));
    EXPECT_FALSE(this->m_driver.IsCaretDrawnAt(view, ptFirst)) << "a new caret starts hidden";

    ASSERT_TRUE(view.ShowCaret());
    EXPECT_TRUE(this->m_driver.IsCaretDrawnAt(view, ptFirst));

    ASSERT_TRUE(CWnd::SetCaretPos(ptSecond));
    EXPECT_TRUE(this->m_driver.IsCaretDrawnAt(view, ptSecond));
    EXPECT_FALSE(this->m_driver.IsCaretDrawnAt(view, ptFirst));

    ASSERT_TRUE(view.HideCaret());
    EXPECT_FALSE(this->m_driver.IsCaretDrawnAt(view, ptSecond));
    CWnd::DestroyCaret();
}

struct KeyCase {
    const char* szName;
    KeyStroke key;
    // The command is checked against the program's log, where the accelerator's command is logged.
    const char* szRan;  // the command the accelerator table makes of the key, or null
    InputLog input;     // what the view receives
};

// The three accelerators must run their commands and give the view nothing. 'A' typing 'a' must
// arrive as the key and then the character: 65 and 97. An arrow key gives only its key.
const KeyCase kKeyCases[] = {
    {"CtrlZIsUndo", {'Z', MOD_CONTROL, 0}, "view:undo", {}},
    {"CtrlShiftZIsRedo", {'Z', MOD_CONTROL | MOD_SHIFT, 0}, "view:redo", {}},
    {"F3IsFindNext", {VK_F3, MOD_NONE, 0}, "view:findnext", {}},
    {"LetterIsKeyThenCharacter", {'A', MOD_NONE, U'a'}, nullptr, {"key:65", "char:97"}},
    {"ArrowTypesNothing", {VK_RIGHT, MOD_NONE, 0}, nullptr, {"key:" + std::to_string(VK_RIGHT)}},
};

// Log and input are cleared per case, so each case's expectations cover only its own key press.
TYPED_TEST(PlatformContract, AcceleratorKeyBecomesACommandAndAnyOtherReachesTheView) {
    TestView& view = this->OpenView("a.bin");
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.szName);
        this->Program().m_log.clear();
        view.m_input.clear();
        this->m_driver.PressKey(view, c.key);
        EXPECT_EQ(this->Program().m_log, c.szRan != nullptr ? EventLog{c.szRan} : EventLog{});
        EXPECT_EQ(WithoutModifierKeys(view.m_input), c.input);
    }
}

// The menu is IDR_MAINFRAME with no child frame and IDR_BYTEFRAME while any is open. It returns to
// the main menu only when the last child closes.
TYPED_TEST(PlatformContract, MenuFollowsWhetherAChildFrameIsOpen) {
    EXPECT_EQ(this->m_driver.MenuShown(), IDR_MAINFRAME);
    TestChildFrame* pFirst = this->m_driver.OpenChild("a.bin");
    TestChildFrame* pSecond = this->m_driver.OpenChild("b.bin");
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    EXPECT_EQ(this->m_driver.MenuShown(), IDR_BYTEFRAME);

    pSecond->SendClose();
    EXPECT_EQ(this->m_driver.MenuShown(), IDR_BYTEFRAME) << "a.bin is still open";
    pFirst->SendClose();
    EXPECT_EQ(this->m_driver.MenuShown(), IDR_MAINFRAME);
}

// Pane 0 shows the message string, and pane 1 shows what SetPaneText puts there.
TYPED_TEST(PlatformContract, StatusPanesShowWhatTheProgramSays) {
    AfxSetMessageString("Offset: 00000010");
    EXPECT_EQ(this->m_driver.PaneText(0), "Offset: 00000010");
    EXPECT_TRUE(this->Program().m_frame.m_wndStatusBar.SetPaneText(1, "File size: 00000400h"));
    EXPECT_EQ(this->m_driver.PaneText(1), "File size: 00000400h");
}

// A missing key gives the default. The written values include a negative and zero, and none equals
// the default -7, so a read that fell back to the default would fail.
TYPED_TEST(PlatformContract, SettingsRoundTripIntegers) {
    IBackend& backend = AfxGetBackend();
    backend.SetSettingsPath("Octopad Contract", "Settings");
    EXPECT_EQ(backend.GetProfileInt("Settings", "never written", -7), -7);
    for (const int nValue : {42, -3, 0}) {
        backend.WriteProfileInt("Settings", "left", nValue);
        EXPECT_EQ(backend.GetProfileInt("Settings", "left", -7), nValue);
    }
}

struct BoxCase {
    UINT nType;
    int nButton;
};

// Each answer is queued before its box appears. The box must return exactly that button and end
// its modal state.
TYPED_TEST(PlatformContract, MessageBoxReturnsTheButtonPressed) {
    const BoxCase kBoxes[] = {
        {MB_OK | MB_ICONWARNING, IDOK},           {MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDNO}, {MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},      {MB_YESNO | MB_ICONQUESTION, IDNO},
    };
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.nButton);
        this->m_driver.AnswerNextBox(box.nButton);
        EXPECT_EQ(AfxMessageBox("Save changes?", box.nType), box.nButton);
        EXPECT_FALSE(AfxGetBackend().IsModalActive());
    }
}

// The loop steps work out of 1,000,000 until the scope reports cancellation, with a ten-second
// guard. Before the scope is shown, nothing may be shown or modal. On the first pass where it is
// shown, the delay, text and modal state are recorded and the progress is cancelled once.
TYPED_TEST(PlatformContract, ProgressIsShownOnlyAfterHalfASecondAndReportsCancel) {
    using namespace std::chrono_literals;
    IProgressService& service = AfxGetBackend().GetProgressService();
    std::string strShownEarly;
    bool bModalEarly = false;
    std::string strShown;
    bool bModalWhileShown = false;
    IProgressService::Clock::duration waitedWhenShown{};
    {
        CProgressScope scope("Searching the whole file");
        const IProgressService::Clock::time_point tStart = service.Now();
        std::uint64_t nDone = 0;
        // The work goes on until cancelled; a backend that never cancels fails, not hangs.
        while (scope.Step(++nDone, 1'000'000) && service.Now() - tStart < 10s) {
            if (!scope.IsShown()) {
                strShownEarly += this->m_driver.ProgressShown();
                bModalEarly = bModalEarly || AfxGetBackend().IsModalActive();
                continue;
            }
            // The empty-text guard makes the recording and the cancel happen on the first shown
            // pass only.
            if (strShown.empty()) {
                waitedWhenShown = service.Now() - tStart;
                strShown = this->m_driver.ProgressShown();
                bModalWhileShown = AfxGetBackend().IsModalActive();
                this->m_driver.CancelShownProgress();
            }
        }
        EXPECT_TRUE(scope.IsCancelled());
        EXPECT_FALSE(scope.Step(nDone, 1'000'000)) << "a cancelled scope stays cancelled";
    }
    EXPECT_EQ(strShownEarly, "");
    EXPECT_FALSE(bModalEarly);
    // The progress must not appear before the scope's SHOW_AFTER delay has passed.
    EXPECT_GE(waitedWhenShown, CProgressScope::SHOW_AFTER);
    EXPECT_EQ(strShown, "Searching the whole file");
    EXPECT_TRUE(bModalWhileShown);
    // The scope has been destroyed by now, so the progress indication must be gone, along with its
    // modal state.
    EXPECT_EQ(this->m_driver.ProgressShown(), "") << "closed with its scope";
    EXPECT_FALSE(AfxGetBackend().IsModalActive());
}

/// What another program does to a watched file.
struct FileChangeCase {
    const char* szName;
    // The directory is passed so that a case can create a second file beside the watched one.
    std::function<bool(const TempDir& dir, const std::string& strPath)> fnChange;
};

// This writes one byte at offset 0, which changes the content but not the size. The result is true
// only if the write and the close both succeed.
bool OverwriteFirstByte(const std::string& strPath) {
    const int fd = ::open(strPath.c_str(), O_WRONLY);
    const bool bWritten = fd >= 0 && ::pwrite(fd, "Z", 1, 0) == 1;
    return ::close(fd) == 0 && bWritten;
}

// This adds four bytes at the end, growing the file.
bool Append(const std::string& strPath) {
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_APPEND);
    const bool bWritten = fd >= 0 && ::write(fd, "more", 4) == 4;
    return ::close(fd) == 0 && bWritten;
}

// Each change starts from an 8-byte file. It is cut to 3 or 0 bytes, grown to 12 or overwritten in
// place, deleted, or replaced by a 2-byte file renamed over it.
const FileChangeCase kFileChangeCases[] = {
    {"Overwritten", [](const TempDir&, const std::string& p) { return OverwriteFirstByte(p); }},
    {"Shortened",
     [](const TempDir&, const std::string& p) { return ::truncate(p.c_str(), 3) == 0; }},
    {"Emptied", [](const TempDir&, const std::string& p) { return ::truncate(p.c_str(), 0) == 0; }},
    {"Lengthened", [](const TempDir&, const std::string& p) { return Append(p); }},
    {"Deleted", [](const TempDir&, const std::string& p) { return ::unlink(p.c_str()) == 0; }},
    {"ReplacedByRename",
     [](const TempDir& dir, const std::string& p) {
         return WriteWholeFile(dir.File("new.bin"), {9, 9}) &&
                ::rename(dir.File("new.bin").c_str(), p.c_str()) == 0;
     }},
};

// Each case gets a fresh directory and watch. The change must produce at least one report. The
// watch must then keep following the path: a file that is gone is written anew, and an append must
// be reported again.
TYPED_TEST(PlatformContract, FileWatchReportsWhatAnotherProgramDoesToTheFile) {
    for (const FileChangeCase& c : kFileChangeCases) {
        SCOPED_TRACE(c.szName);
        TempDir dir;
        const std::string strPath = dir.File("watched.bin");
        ASSERT_TRUE(WriteWholeFile(strPath, {1, 2, 3, 4, 5, 6, 7, 8}));
        int nReports = 0;
        const std::unique_ptr<IFileWatch> pWatch =
            AfxGetBackend().GetFileWatchService().Watch(strPath, [&] { ++nReports; });
        ASSERT_TRUE(c.fnChange(dir, strPath));
        EXPECT_TRUE(this->m_driver.FileChangeArrives(strPath, [&] { return nReports > 0; }));

        // Whatever the path names now, made anew when it was deleted, is still watched.
        if (::access(strPath.c_str(), F_OK) != 0) {
            ASSERT_TRUE(WriteWholeFile(strPath, {4}));
        }
        // The count is reset, so the second check sees only reports caused by the following
        // append.
        nReports = 0;
        ASSERT_TRUE(Append(strPath));
        EXPECT_TRUE(this->m_driver.FileChangeArrives(strPath, [&] { return nReports > 0; }))
            << "the path is watched on";
    }
}

// The flags must arrive as given. "move 5" is MK_LBUTTON | MK_SHIFT (1 | 4), 9 adds MK_CONTROL (8)
// and 3 adds MK_RBUTTON (2). The double click must arrive as its own "dblclk" record, not as a
// second down.
TYPED_TEST(PlatformContract, MouseMessagesCarryTheirKeyFlagsAndADoubleClickIsItsOwn) {
    TestView& view = this->OpenView("a.bin");
    struct Step {
        MouseAction eAction;
        UINT nFlags;
        CPoint pt;
    };
    // A click, a drag with Shift, with Ctrl and with a second button, then a double click.
    const Step steps[] = {
        {MouseAction::Down, MK_LBUTTON, {12, 20}},
        {MouseAction::Move, MK_LBUTTON, {30, 21}},
        {MouseAction::Move, MK_LBUTTON | MK_SHIFT, {31, 22}},
        {MouseAction::Move, MK_LBUTTON | MK_CONTROL, {32, 23}},
        {MouseAction::Move, MK_LBUTTON | MK_RBUTTON, {33, 24}},
        {MouseAction::Up, 0, {34, 25}},
        {MouseAction::Down, MK_LBUTTON, {40, 30}},
        {MouseAction::Up, 0, {40, 30}},
        {MouseAction::DoubleClick, MK_LBUTTON, {40, 30}},
        {MouseAction::Up, 0, {40, 30}},
    };
    for (const Step& step : steps)
        this->m_driver.SendMouse(view, step.eAction, step.nFlags, step.pt);
    const std::vector<std::string> expected = {
        "down 1 12,20", "move 1 30,21", "move 5 31,22", "move 9 32,23",   "move 3 33,24",
        "up 0 34,25",   "down 1 40,30", "up 0 40,30",   "dblclk 1 40,30", "up 0 40,30",
    };
    EXPECT_EQ(view.m_mouse, expected);
}

// While the view holds the capture, points left of and above the client area, and below its
// bottom, must still reach it unchanged. The capture is released before checking, so no later test
// inherits it.
TYPED_TEST(PlatformContract, CapturedViewGetsMovesOutsideItsClientArea) {
    TestView& view = this->OpenView("a.bin");
    view.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &view);
    this->m_driver.SendMouse(view, MouseAction::Move, MK_LBUTTON, {-7, -9});
    const int cy = view.GetClientRect().Height();
    this->m_driver.SendMouse(view, MouseAction::Move, MK_LBUTTON, {3, cy + 40});
    CWnd::ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    const std::vector<std::string> expected = {"move 1 -7,-9",
                                               "move 1 3," + std::to_string(cy + 40)};
    EXPECT_EQ(view.m_mouse, expected);
}

// Timer 7 must tick at least once. After KillTimer it must be gone from the view's list, and
// delivering timers again must add no tick.
TYPED_TEST(PlatformContract, TimerFiresUntilKilled) {
    TestView& view = this->OpenView("a.bin");
    view.SetTimer(7, 10);
    this->m_driver.DeliverTimers(view);
    ASSERT_FALSE(view.m_timerTicks.empty());
    EXPECT_EQ(view.m_timerTicks.front(), 7u);
    view.KillTimer(7);
    EXPECT_TRUE(view.GetTimers().empty());
    const std::size_t nTicks = view.m_timerTicks.size();
    this->m_driver.DeliverTimers(view);
    EXPECT_EQ(view.m_timerTicks.size(), nTicks);
}

/// A maker of the clipboard text that always makes strText, counting how often it was asked.
ClipboardTextMaker TextOf(std::string strText, int* pMade = nullptr) {
    return [strText = std::move(strText), pMade](const std::vector<std::uint8_t>&) {
        if (pMade != nullptr)
            ++*pMade;
        return strText;
    };
}

// The bytes include zeros, 0xFF and 0x80, so an exact round trip shows no text conversion touched
// them. The text must be made lazily, on the first GetText, and then kept. The last pair has bytes
// that are not the text's UTF-8, to show the two are stored apart.
TYPED_TEST(PlatformContract, ClipboardKeepsTextAndExactBytesSideBySide) {
    IClipboardService& clipboard = AfxGetBackend().GetClipboardService();
    const std::vector<std::uint8_t> bytes = {'a', 0x00, 0xFF, 0x80, '\n', 0x00};
    int nMade = 0;
    ASSERT_TRUE(clipboard.SetContents(bytes, TextOf("a", &nMade)));
    EXPECT_TRUE(clipboard.HasTextOrBytes());
    EXPECT_EQ(clipboard.GetBytes(), bytes);
    EXPECT_EQ(nMade, 0) << "the text is made when a program asks for it";
    EXPECT_EQ(clipboard.GetText(), "a");
    EXPECT_EQ(clipboard.GetText(), "a");
    EXPECT_EQ(nMade, 1) << "and only once";

    // A copy of nothing replaces all of it.
    ASSERT_TRUE(clipboard.SetContents({}, TextOf("")));
    EXPECT_TRUE(clipboard.HasTextOrBytes());
    EXPECT_EQ(clipboard.GetBytes(), std::vector<std::uint8_t>{});

    ASSERT_TRUE(clipboard.SetContents({0x80, 0xE9, 'x'}, TextOf("\u20ac\u00e9x")));
    EXPECT_EQ(clipboard.GetText(), "\u20ac\u00e9x");
}

// Foreign text must replace both our text and our bytes. A foreign image must leave neither text
// nor bytes readable.
TYPED_TEST(PlatformContract, ClipboardFollowsWhatOtherProgramsPutThere) {
    IClipboardService& clipboard = AfxGetBackend().GetClipboardService();
    ASSERT_TRUE(clipboard.SetContents({'x'}, TextOf("x")));
    this->m_driver.PutForeignText("from elsewhere \u00e9");
    EXPECT_TRUE(clipboard.HasTextOrBytes());
    EXPECT_EQ(clipboard.GetText(), "from elsewhere \u00e9");
    EXPECT_EQ(clipboard.GetBytes(), std::nullopt) << "our bytes went with our text";

    this->m_driver.PutForeignImage();
    EXPECT_FALSE(clipboard.HasTextOrBytes());
    EXPECT_EQ(clipboard.GetText(), std::nullopt);
    EXPECT_EQ(clipboard.GetBytes(), std::nullopt);
}

/// A file name of this test process in the temporary folder.
std::string TempPdf(const std::string& strName) {
    return ::testing::TempDir() + "octopad-" + std::to_string(::getpid()) + "-" + strName + ".pdf";
}

/// The text with every run of blanks made one blank: a PDF's text comes back with the words of
/// a line in place, not always with the same number of blanks between them.
std::string Squeezed(const std::string& strText) {
    std::string out;
    for (const char ch : strText) {
        if (ch == ' ' && !out.empty() && out.back() == ' ')
            continue;
        out += ch;
    }
    return out;
}

// Both sides are squeezed, so the expected text may be written with the same double blanks the
// program draws.
bool Contains(const std::string& strText, const std::string& strPart) {
    return Squeezed(strText).find(Squeezed(strPart)) != std::string::npos;
}

// The row height comes from the extent of "?", and a page holds GetVertRes() / cyLine rows, at
// least 3. Page two moves the viewport origin up by one page, so a row drawn at nRowsPerPage *
// cyLine lands at the top. For example, cyLine 20 and 1000 units give 50 rows, and y 1000 is drawn
// at 0.
TYPED_TEST(PlatformContract, PrintJobPutsEachPageOnItsOwnSheet) {
    const std::string strPdf = TempPdf("pages");
    this->m_driver.ConfirmNextPrintDialog(strPdf);
    const std::unique_ptr<IPrintJob> pJob = AfxGetBackend().GetPrintService().DoPrintDialog();
    ASSERT_NE(pJob, nullptr);
    CDC& dc = pJob->GetDC();
    ASSERT_GT(pJob->StartDoc("Octopad printing"), 0);
    pJob->StartPage();
    const int cyLine = dc.GetTextExtent(u"?").cy;
    ASSERT_GT(cyLine, 0);
    const int nRowsPerPage = pJob->GetVertRes() / cyLine;
    ASSERT_GE(nRowsPerPage, 3);
    dc.TextOut(5, 0, u"00000000  41 42 43  ABC");
    dc.TextOut(5, cyLine, u"00000010  44 45 46  DEF");
    EXPECT_GE(pJob->EndPage(), 0);
    // The second page draws its first row one page further down, moved back by the origin.
    pJob->StartPage();
    dc.SetViewportOrg(0, -nRowsPerPage * cyLine);
    dc.TextOut(5, nRowsPerPage * cyLine, u"00000020  47 48 49  GHI");
    EXPECT_GE(pJob->EndPage(), 0);
    EXPECT_GT(pJob->EndDoc(), 0);

    const std::vector<std::string> pages = this->m_driver.PrintedPages(strPdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Contains(pages[0], "00000000  41 42 43  ABC")) << pages[0];
    EXPECT_TRUE(Contains(pages[0], "00000010  44 45 46  DEF")) << pages[0];
    EXPECT_FALSE(Contains(pages[0], "GHI")) << pages[0];
    EXPECT_TRUE(Contains(pages[1], "00000020  47 48 49  GHI")) << pages[1];
    // The first row of the second page stands at its top, as the first row of the first does.
    EXPECT_EQ(pages[0].find_first_not_of(" \n"), pages[1].find_first_not_of(" \n"));
    // The PDF is removed at the end, so repeated runs do not pile up files.
    std::remove(strPdf.c_str());
}

// A cancelled print dialog must give no job at all, so the program never starts a document.
TYPED_TEST(PlatformContract, CancelledPrintDialogGivesNoJob) {
    this->m_driver.CancelNextPrintDialog();
    EXPECT_EQ(AfxGetBackend().GetPrintService().DoPrintDialog(), nullptr);
}

}  // namespace
