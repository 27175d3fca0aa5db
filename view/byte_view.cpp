#include "view/byte_view.h"

#include <algorithm>

#include "model/large_pages.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/progress.h"
#include "res/resource.h"
#include "view/save_recovery.h"
#include "view/view_font.h"

namespace {

/// Reads of this size let a progress indication follow a long read of shown bytes.
constexpr std::size_t SHOWN_READ_BLOCK = 1 << 20;

}  // namespace

const CmdMapEntry<CByteView> CByteView::s_commands[] = {
    {ID_FILE_SAVE, ID_FILE_SAVE, &CByteView::OnFileSave, &CByteView::OnUpdateFileSave},
    {ID_EDIT_UNDO, ID_EDIT_UNDO, &CByteView::OnEditUndo, &CByteView::OnUpdateEditUndo},
    {ID_EDIT_REDO, ID_EDIT_REDO, &CByteView::OnEditRedo, &CByteView::OnUpdateEditRedo},
    {ID_EDIT_TRUNCATE, ID_EDIT_TRUNCATE, &CByteView::OnEditTruncate,
     &CByteView::OnUpdateEditTruncate},
    {ID_EDIT_FINDNEXT, ID_EDIT_FINDNEXT, &CByteView::OnEditFindNext,
     &CByteView::OnUpdateEditFindNext},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, &CByteView::OnEditPaste, &CByteView::OnUpdateEditPaste},
    {ID_VIEW_HEX, ID_VIEW_HEX, &CByteView::OnViewHex, nullptr},
    {ID_VIEW_DEC, ID_VIEW_DEC, &CByteView::OnViewDec, nullptr},
    {ID_VIEW_BIN, ID_VIEW_BIN, &CByteView::OnViewBin, nullptr},
    {ID_VIEW_TEXT, ID_VIEW_TEXT, &CByteView::OnViewText, nullptr},
};

CByteView::CByteView() : m_undo(UNDO_DEPTH), m_redo(UNDO_DEPTH) {}

CByteView::~CByteView() = default;

bool CByteView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

bool CByteView::OpenFile(const std::string& strPath) {
    m_strFind.clear();
    m_nFindKind = FIND_KIND_TEXT;
    m_strPath = strPath;
    // An interrupted save is finished (or cleared away) before a byte of the file is read.
    const std::vector<JournalFinding> findings = RecoverBeforeOpening(m_strPath);
    switch (m_file.Open(m_strPath)) {
        case ByteFile::OpenResult::ReadWrite:
            m_bReadOnly = false;
            break;
        case ByteFile::OpenResult::ReadOnly:
            m_bReadOnly = true;
            break;
        case ByteFile::OpenResult::Failed:
            TellRecovery(m_strPath, findings);
            AfxMessageBox("Open file eror", MB_OK | MB_ICONWARNING);
            return false;
    }
    m_pChanges = std::make_unique<ChangeList>(m_file);
    m_disk.Start();
    m_nFileSize = m_file.Size();
    m_pWindow.assign(WindowBytesNeeded(), 0);
    LoadWindow();
    CreateSolidCaret(g_cxChar, g_cyChar);
    Invalidate(false);
    UpdateCaret();
    // Told after the first paint is scheduled, so the file shows behind the box.
    TellRecovery(m_strPath, findings);
    if (m_bReadOnly)
        AfxMessageBox("File is opened in read-only mode!", MB_OK | MB_ICONWARNING);
    m_undo.SetCapacity(UNDO_DEPTH);
    m_redo.SetCapacity(UNDO_DEPTH);
    m_undo.Clear();
    m_redo.Clear();
    return true;
}

void CByteView::LoadWindow() {
    if (m_pWindow.empty())
        return;
    const std::size_t nRead = m_file.ReadAt(m_nTop, m_pWindow.data(), m_pWindow.size());
    // Bytes past the end of the file are never shown; clearing them keeps stale data out.
    std::fill(m_pWindow.begin() + static_cast<std::ptrdiff_t>(nRead), m_pWindow.end(), 0);
    if (m_pChanges)
        m_pChanges->Overlay(m_pWindow.data(), m_nTop, m_pWindow.size());
}

bool CByteView::ReadShownBytes(FileOffset nOffset, FileOffset nCount, const char* pszWork,
                               std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(nCount));
    AdviseLargePages(bytes.data(), bytes.capacity());
    bytes.resize(static_cast<std::size_t>(nCount));
    CProgressScope progress(pszWork);
    for (std::size_t nDone = 0; nDone < bytes.size();) {
        const std::size_t nBlock = std::min(SHOWN_READ_BLOCK, bytes.size() - nDone);
        // Bytes that cannot be read stay zero, as the file shows them.
        m_file.ReadAt(nOffset + nDone, bytes.data() + nDone, nBlock);
        nDone += nBlock;
        if (!progress.Step(nDone, bytes.size()))
            return false;
    }
    m_pChanges->Overlay(bytes.data(), nOffset, bytes.size());
    return true;
}

std::size_t CByteView::WindowBytesNeeded() const {
    if (g_cyChar <= 0)
        return WINDOW_SIZE;
    // Every row that is even partly visible, plus the one the caret may stand on below them.
    const auto nRows = static_cast<std::size_t>((m_cyClient + g_cyChar - 1) / g_cyChar) + 1;
    return std::max(WINDOW_SIZE, static_cast<std::size_t>(GetBytesPerRow()) * nRows);
}

void CByteView::FitWindowToView() {
    if (!m_file.IsOpen())
        return;
    const std::size_t nNeeded = WindowBytesNeeded();
    if (m_pWindow.size() >= nNeeded)
        return;
    m_pWindow.resize(nNeeded);
    LoadWindow();
}

void CByteView::OnDestroy() {
    m_disk.Stop();
    m_pWindow = {};
    m_pChanges.reset();
    m_strPath.clear();
    m_undo.Clear();
    m_redo.Clear();
    m_file.Close();
    CWnd::OnDestroy();
}
