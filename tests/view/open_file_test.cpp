// Opening files: writable, read-only, and everything that must not open.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "child_process.h"
#include "platform/keys.h"
#include "res/resource.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

// A fresh writable file shows no message box, starts with an empty search of kind 1 and reports
// offset 0.
TEST(OpenFile, WritableFileOpensSilentlyWithItsFirstBytes) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("f"), {0xDE, 0xAD, 0xBE, 0xEF}));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("f"));
    ASSERT_NE(pFrame, nullptr);
    const CByteView& view = pFrame->m_wndView;
    EXPECT_FALSE(view.m_bReadOnly);
    EXPECT_EQ(view.m_nFileSize, 4u);
    EXPECT_TRUE(host.m_backend.GetShownBoxes().empty());
    EXPECT_EQ(view.m_strFind, "");
    EXPECT_EQ(view.m_nFindKind, 1);
    EXPECT_EQ(host.MessagePane(), "Offset: 00000000");
}

TEST(OpenFile, WhatCannotBeOpenedSaysSoOnce) {
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    // A missing file, a directory and a FIFO each fail with exactly one warning box. Each path
    // gets a new ViewHost, so the boxes of one path never add to those of another.
    for (const std::string& path : {dir.File("missing"), dir.Path(), dir.File("fifo")}) {
        ViewHost host;
        EXPECT_EQ(host.Open(path), nullptr) << path;
        ASSERT_EQ(host.m_backend.GetShownBoxes().size(), 1u) << path;
        const MessageBoxRequest& box = host.m_backend.GetShownBoxes()[0];
        EXPECT_EQ(box.strText, "Open file eror");
        EXPECT_EQ(box.strCaption, "Octopad");
        EXPECT_EQ(box.nType, MB_OK | MB_ICONWARNING);
    }
}

// Root may write any file, so the read-only case runs as an unprivileged child process.
TEST(ReadOnlyFile, OpensSayingSoAfterThePaintIsScheduledAndTakesOnlyNavigation) {
    // The file gets mode 0444 in a folder of mode 0755, so an unprivileged child process can read
    // it but not write it.
    TempDir dir;
    ASSERT_TRUE(WriteReadOnlyFile(dir, "ro", std::vector<std::uint8_t>(100, 0x33)));
    struct Report {
        bool bOpened, bRightBox, bPaintScheduledBeforeBox, bMoved, bUnchanged, bTruncateDisabled,
            bSaveDisabled;
    };
    // The lambda runs in a child process, and its Report comes back as an optional, which is
    // asserted present before any field is read.
    const auto report = RunInChild([&] {
        Report r{};
        // When privileges cannot be dropped, the child reports all-false, so every expectation
        // fails.
        if (!BecomeUnprivileged())
            return r;
        ViewHost host;
        CByteView* pView = nullptr;
        // Runs when a box is shown. A box that appears before pView is set counts as no paint
        // scheduled.
        host.m_backend.SetMessageBoxObserver([&](const MessageBoxRequest&) {
            r.bPaintScheduledBeforeBox = pView && !pView->GetInvalidRect().IsRectEmpty();
        });
        // The child frame is made by hand rather than through host.Open, so the observer and pView
        // are in place before OpenFile runs.
        host.m_frame.CreateNewChild([] { return std::make_unique<HostChildFrame>(); },
                                    IDR_BYTEFRAME);
        auto* pFrame = static_cast<HostChildFrame*>(host.m_frame.MDIGetActive());
        pView = &pFrame->m_wndView;
        host.m_backend.ResizeView(*pView, 800, 160);
        // Painting everything first empties the invalid region, so a non-empty one at box time
        // must come from OpenFile.
        host.m_backend.PaintAll();
        r.bOpened = pView->OpenFile(dir.File("ro")) && pView->m_bReadOnly;
        const auto& boxes = host.m_backend.GetShownBoxes();
        r.bRightBox = boxes.size() == 1 && boxes[0].strText == "File is opened in read-only mode!";
        // Down still moves one 16-byte row, while '7' must leave byte 16 at 0x33.
        host.m_backend.SendKey(VK_DOWN);
        host.m_backend.SendChar(U'7');
        r.bMoved = pView->m_nCaret == 16;
        r.bUnchanged = !pView->HasPendingChanges() && pView->m_pWindow[16] == 0x33;
        r.bTruncateDisabled = !QueryCommandState(host.m_frame, ID_EDIT_TRUNCATE).bEnabled;
        r.bSaveDisabled = !QueryCommandState(host.m_frame, ID_FILE_SAVE).bEnabled;
        return r;
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->bOpened);
    EXPECT_TRUE(report->bRightBox);
    EXPECT_TRUE(report->bPaintScheduledBeforeBox);
    EXPECT_TRUE(report->bMoved);
    EXPECT_TRUE(report->bUnchanged);
    EXPECT_TRUE(report->bTruncateDisabled);
    EXPECT_TRUE(report->bSaveDisabled);
}

TEST(OpenFile, EmptyFileOpensWithBlankRows) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("e"), {}));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("e"));
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_wndView.m_nFileSize, 0u);
    HeadlessSurface& surface = host.Paint(pFrame->m_wndView);
    // With no bytes, each of the ten rows paints as 75 blank columns.
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(surface.RowText(row).substr(0, 75), std::string(75, ' '));
}

}  // namespace
