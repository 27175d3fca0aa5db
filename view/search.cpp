// Finding bytes, Find next, and overwriting a match.

#include <algorithm>
#include <cstring>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/progress.h"
#include "view/byte_view.h"

// Searches from nOffset, given both the file and its pending changes, up to m_nFileSize. nOffset
// is changed only on a match, so otherwise it still holds the start.
SearchResult CByteView::FindBytes(FileOffset& nOffset, const std::string& strPattern,
                                  SearchCase eCase) {
    // Without a change set there is nothing to search, which is reported as not found.
    if (!m_pChanges)
        return {SearchStatus::NotFound};
    CProgressScope progress("Searching...");
    SearchRequest request;
    request.nStart = nOffset;
    request.pPattern = reinterpret_cast<const std::uint8_t*>(strPattern.data());
    // The pattern is the string's bytes, with no terminator.
    request.nLength = strPattern.size();
    request.eCase = eCase;
    const SearchResult result = ::FindBytes(m_file, m_nFileSize, *m_pChanges, request,
                                            [&progress](FileOffset nScanned, FileOffset nTotal) {
                                                return progress.Step(nScanned, nTotal);
                                            });
    if (result.status == SearchStatus::Found)
        nOffset = result.nOffset;
    return result;
}

bool CByteView::FindAfterCaret(const std::string& strPattern, SearchCase eCase,
                               FileOffset& nOffset) {
    // The search starts one past the caret, so a match at the caret is not found again.
    nOffset = m_nCaret + 1;
    const SearchResult result = FindBytes(nOffset, strPattern, eCase);
    // A cancelled search found nothing, and the user knows why: nothing more to
    // say.
    if (result.status == SearchStatus::NotFound)
        AfxMessageBox("Cannot find the string!", MB_OK | MB_ICONWARNING);
    // What could not be read may hold a match: "not found" would not be true.
    if (result.status == SearchStatus::ReadFailed)
        AfxMessageBox("Cannot read " + m_strPath + ": " + std::strerror(result.nError) +
                          ". The search stopped there.",
                      MB_OK | MB_ICONWARNING);
    return result.status == SearchStatus::Found;
}

SearchCase CByteView::FindCase() const {
    // A hex search matches bytes exactly; any other kind ignores ASCII case, so "a" also finds
    // "A".
    return m_nFindKind == FIND_KIND_HEX ? SearchCase::Exact : SearchCase::IgnoreAsciiCase;
}

void CByteView::ShowMatch(FileOffset nOffset) {
    m_nCaret = nOffset;
    // Already on screen: the match's row becomes the top row, so the eye finds it
    // at once.
    if (!EnsureVisible(nOffset))
        ShowFrom(nOffset);
}

void CByteView::ReplaceBytes(FileOffset nOffset, const std::string& strBytes) {
    std::vector<std::uint8_t> newData(strBytes.begin(), strBytes.end());
    std::vector<std::uint8_t> oldData;
    // The old bytes are read first so undo can restore them; if the read fails nothing is written.
    if (!ReadShownBytes(nOffset, newData.size(), "Replacing...", oldData))
        return;
    WriteBytes(nOffset, newData);
    // The caret goes just past the replaced bytes, held at the last byte: 4 bytes at offset 100 in
    // a 102-byte file leave it on 101.
    m_nCaret = std::min<FileOffset>(nOffset + newData.size(), m_nFileSize - 1);
    PushUndo(nOffset, UNDO_BLOCK, std::move(newData), std::move(oldData));
    if (EnsureVisible(m_nCaret))
        return;
    // The replaced block may span several rows, so the whole view is repainted.
    Invalidate(false);
    UpdateCaret();
}

void CByteView::OnEditFindNext() {
    FileOffset nOffset = 0;
    if (FindAfterCaret(m_strFind, FindCase(), nOffset))
        ShowMatch(nOffset);
    // The caret is redrawn even when nothing was found.
    UpdateCaret();
}

void CByteView::OnUpdateEditFindNext(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_strFind.empty());
}
