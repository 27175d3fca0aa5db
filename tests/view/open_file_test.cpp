// Opening files: writable, read-only, and everything that must not open.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "child_process.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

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

TEST(OpenFile, UnwritableFileOpensReadOnlyAndSaysSoAfterThePaintIsScheduled) {
    TempDir dir;
    ASSERT_TRUE(WriteReadOnlyFile(dir, "ro", {1, 2, 3}));
    struct Report {
        bool bOpened, bReadOnly, bInvalidBeforeBox, bRightBox;
    };
    const auto report = RunInChild([&] {
        Report r{};
        if (!BecomeUnprivileged())
            return r;
        ViewHost host;
        HostChildFrame* pFrame = host.Open(dir.File("ro"));
        r.bOpened = pFrame != nullptr;
        if (!r.bOpened)
            return r;
        r.bReadOnly = pFrame->m_wndView.m_bReadOnly;
        const auto& boxes = host.m_backend.GetShownBoxes();
        r.bRightBox = boxes.size() == 1 && boxes[0].strText == "File is opened in read-only mode!";
        r.bInvalidBeforeBox = !pFrame->m_wndView.GetInvalidRect().IsRectEmpty();
        return r;
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->bOpened);
    EXPECT_TRUE(report->bReadOnly);
    EXPECT_TRUE(report->bRightBox);
    EXPECT_TRUE(report->bInvalidBeforeBox);
}

TEST(OpenFile, EmptyFileOpensWithBlankRows) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("e"), {}));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("e"));
    ASSERT_NE(pFrame, nullptr);
    EXPECT_EQ(pFrame->m_wndView.m_nFileSize, 0u);
    HeadlessSurface& surface = host.Paint(pFrame->m_wndView);
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(surface.RowText(row).substr(0, 75), std::string(75, ' '));
}

}  // namespace
