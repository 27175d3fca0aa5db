// Printing: the rows from the top of the view on paper, page by page, and what the person is
// told when the printer refuses a step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_host.h"
#include "platform/afx_ids.h"
#include "res/resource.h"

namespace {

constexpr int kLine = 16;  // the headless printer's line height

std::string TrimRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

/// Every printed line of the job, pages one after another, blanks at the right trimmed.
std::vector<std::string> Lines(const PrintedJob& job) {
    std::vector<std::string> lines;
    for (const PrintedPage& page : job.pages)
        for (const std::string& line : page)
            lines.push_back(TrimRight(line));
    return lines;
}

std::string Bytes(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>('A' + i % 26);
    return bytes;
}

struct PrintCase {
    const char* name;
    std::size_t nFileSize;
    UINT nMode;
    int cxView;             // client width; sets the bytes a row of the text mode
    std::uint64_t nTopRow;  // the view's top row, in rows of the mode
    int nRowsPerPage;       // printable height in lines (0: lower than one line)
    int nRows;              // rows that come out
    int nPages;             // pages that come out, all full but the last
    int nLastPageRows;      // lines of the last page
    const char* firstLine;  // the first row as printed, trailing blanks trimmed
    int nFirstBlank;        // index of the first blank line, -1 when there is none
};

const PrintCase kPrintCases[] = {
    {"HexShortFile", 20, ID_VIEW_HEX, 800, 0, 60, 300, 5, 60,
     "00000000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP", 2},
    {"DecShortFile", 25, ID_VIEW_DEC, 800, 0, 64, 300, 5, 44,
     "00000000  065 066 067 068 069 070 071 072 073 074  ABCDEFGHIJ", 3},
    {"BinFromTheMiddleOfALongFile", 100000, ID_VIEW_BIN, 800, 1000, 60, 300, 5, 60,
     "00001770  01010101 01010110 01010111 01011000 01011001 01011010  UVWXYZ", -1},
    {"HexPastTheEndFromTheMiddle", 4000, ID_VIEW_HEX, 800, 240, 60, 300, 5, 60,
     "00000F00  53 54 55 56 57 58 59 5A 41 42 43 44 45 46 47 48  STUVWXYZABCDEFGH", 10},
    {"TextStopsAtTheWindowBuffer", 20000, ID_VIEW_TEXT, 10 + 238 * 8, 0, 60, 43, 1, 43,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"
     "KLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRST"
     "UVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
     -1},
    {"TextStopOnTheFirstRowOfAPageLeavesItEmpty", 20000, ID_VIEW_TEXT, 10 + 238 * 8, 0, 43, 43, 2,
     0,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ"
     "KLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRST"
     "UVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCD",
     -1},
    {"LastPageExactlyFullLeavesNoEmptyPage", 20, ID_VIEW_HEX, 800, 0, 50, 300, 6, 50,
     "00000000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP", 2},
    {"PageLowerThanALineTakesOneRowEach", 20, ID_VIEW_HEX, 800, 0, 0, 300, 300, 1,
     "00000000  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP", 2},
};

class Printing : public testing::TestWithParam<PrintCase> {};

TEST_P(Printing, PrintsRowsFromTheTopOfTheViewPageByPage) {
    const PrintCase& c = GetParam();
    DialogHost host;
    HeadlessBackend& backend = host.m_host.m_backend;
    CByteView& view = host.Open(Bytes(c.nFileSize));
    host.Run(c.nMode);
    backend.ResizeView(view, c.cxView, 10 * kLine);
    view.ShowFrom(c.nTopRow * static_cast<std::uint64_t>(view.GetBytesPerRow()));
    // A selection and a caret in the middle, which paper neither shows nor changes.
    view.m_sel.m_nSelAnchor = view.m_nTop + 1;
    view.m_sel.m_nSelEnd = view.m_nTop + 5;
    view.m_nCaret = view.m_nTop + 3;
    const FileOffset nTop = view.m_nTop;

    backend.GetPrintService().QueueConfirm(
        {c.nRowsPerPage > 0 ? c.nRowsPerPage * kLine : 10, 8, kLine});
    ASSERT_TRUE(host.Run(ID_FILE_PRINT));

    EXPECT_TRUE(host.TakeBoxes().empty());
    ASSERT_EQ(backend.GetPrintService().GetJobs().size(), 1u);
    const PrintedJob& job = backend.GetPrintService().GetJobs()[0];
    EXPECT_EQ(job.strDocName, "Octopad printing");
    EXPECT_TRUE(job.bEnded);
    ASSERT_EQ(static_cast<int>(job.pages.size()), c.nPages);
    for (int i = 0; i + 1 < c.nPages; ++i)
        EXPECT_EQ(static_cast<int>(job.pages[static_cast<std::size_t>(i)].size()),
                  c.nRowsPerPage > 0 ? c.nRowsPerPage : 1)
            << "page " << i;
    EXPECT_EQ(static_cast<int>(job.pages.back().size()), c.nLastPageRows);

    const std::vector<std::string> lines = Lines(job);
    ASSERT_EQ(static_cast<int>(lines.size()), c.nRows);
    EXPECT_EQ(lines[0], c.firstLine);
    for (int i = 0; i < c.nRows; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].empty(),
                  c.nFirstBlank >= 0 && i >= c.nFirstBlank)
            << "row " << i;

    EXPECT_EQ(view.m_nTop, nTop);
    EXPECT_EQ(view.m_nCaret, nTop + 3);
    EXPECT_EQ(view.m_sel.m_nSelEnd, nTop + 5);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Printing, testing::ValuesIn(kPrintCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    PrintStep step;
    int nCall;
    std::vector<std::string> boxes;
    std::vector<int> pageRows;  // lines of each page that came out
    bool bEnded;
};

const FailureCase kFailureCases[] = {
    // The document never starts, so the printer refuses every later step too, and each says so.
    {"StartDocGoesOnAndEveryStepReports",
     PrintStep::StartDoc,
     1,
     {"Error StartDoc", "Error EndPage", "Error EndPage", "Error EndDoc"},
     {},
     false},
    // The refused page stays with the printer; the last EndPage hands it over.
    {"EndPageAtABreakStopsTheRows", PrintStep::EndPage, 1, {"Error EndPage"}, {60}, true},
    {"LastEndPageStillEndsTheDocument",
     PrintStep::EndPage,
     5,
     {"Error EndPage"},
     {60, 60, 60, 60},
     true},
    {"EndDoc", PrintStep::EndDoc, 1, {"Error EndDoc"}, {60, 60, 60, 60, 60}, false},
};

class PrintFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PrintFailure, SaysWhichStepFailedAndGoesOnAsFarAsItCan) {
    const FailureCase& c = GetParam();
    DialogHost host;
    HeadlessPrintService& printer = host.m_host.m_backend.GetPrintService();
    host.Open(Bytes(100));
    printer.QueueConfirm({60 * kLine, 8, kLine});
    printer.FailAt(c.step, c.nCall);
    host.Run(ID_FILE_PRINT);

    EXPECT_EQ(host.TakeBoxes(), c.boxes);
    ASSERT_EQ(printer.GetJobs().size(), 1u);
    std::vector<int> pageRows;
    for (const PrintedPage& page : printer.GetJobs()[0].pages)
        pageRows.push_back(static_cast<int>(page.size()));
    EXPECT_EQ(pageRows, c.pageRows);
    EXPECT_EQ(printer.GetJobs()[0].bEnded, c.bEnded);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PrintFailure, testing::ValuesIn(kFailureCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PrintCommand, CancelledDialogPrintsNothing) {
    DialogHost host;
    host.Open(Bytes(100));
    EXPECT_TRUE(host.IsEnabled(ID_FILE_PRINT));
    ASSERT_TRUE(host.Run(ID_FILE_PRINT));
    const HeadlessPrintService& printer = host.m_host.m_backend.GetPrintService();
    EXPECT_EQ(printer.GetDialogsShown(), 1);
    EXPECT_TRUE(printer.GetJobs().empty());
    EXPECT_TRUE(host.TakeBoxes().empty());
}

TEST(PrintCommand, RefusedWithoutAFile) {
    AppHost host;
    ASSERT_TRUE(host.Start());
    EXPECT_FALSE(host.m_backend.SendCommand(ID_FILE_PRINT));
    EXPECT_EQ(host.m_backend.GetPrintService().GetDialogsShown(), 0);
}

}  // namespace
