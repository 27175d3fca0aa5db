/*
 * Runs the whole program on the headless backend for the dialog tests. Open writes the bytes to a
 * new numbered file in the temporary directory and passes it to OpenPath. OpenPath opens it in a
 * new child frame, sizes the view to nRows character rows, idles, and drains message boxes, so
 * that later checks see only their own. m_pView and m_strPath follow the file opened last, and
 * Disk and Shown read through them.
 */
#include "dialog_host.h"

#include <gtest/gtest.h>

#include "platform/cmd_target.h"

DialogHost::DialogHost() {
    EXPECT_TRUE(m_host.Start());
}

CByteView& DialogHost::Open(const std::string& strBytes, int nRows) {
    const std::string strPath = m_dir.File("file" + std::to_string(m_nFiles++));
    EXPECT_TRUE(WriteWholeFile(strPath, {strBytes.begin(), strBytes.end()}));
    return OpenPath(strPath, nRows);
}

CByteView& DialogHost::OpenPath(const std::string& strPath, int nRows) {
    m_strPath = strPath;
    CChildFrame* pFrame = m_host.m_app.OpenInNewChild(m_strPath);
    EXPECT_NE(pFrame, nullptr);
    m_pView = &pFrame->m_wndView;
    m_host.m_backend.ResizeView(*m_pView, 800, nRows * HeadlessBackend::kCharHeight);
    m_host.Idle();
    TakeBoxes();
    return *m_pView;
}

bool DialogHost::Run(UINT nID, std::function<void(HeadlessDialog&)> script) {
    // The script is queued before the command is sent, so the backend can hand it the dialog the
    // command shows. An empty script queues nothing.
    if (script)
        m_host.m_backend.QueueDialog(std::move(script));
    const bool bRan = m_host.m_backend.SendCommand(nID);
    m_host.Idle();
    return bRan;
}

std::string DialogHost::Disk() const {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(m_strPath);
    return {bytes.begin(), bytes.end()};
}

std::string DialogHost::Shown(std::size_t n) const {
    std::vector<std::uint8_t> bytes(n, 0);
    const std::size_t nRead = m_pView->m_file.ReadAt(0, bytes.data(), n);
    bytes.resize(nRead);
    m_pView->m_pChanges->Overlay(bytes.data(), 0, bytes.size());
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> DialogHost::TakeBoxes() {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : m_host.m_backend.GetShownBoxes())
        texts.push_back(box.strText);
    m_host.m_backend.ClearShownBoxes();
    return texts;
}

bool DialogHost::IsEnabled(UINT nID) {
    return QueryCommandState(m_host.MainFrame(), nID).bEnabled;
}
