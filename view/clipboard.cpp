// Copy and Paste: bytes between the open file and the system clipboard.

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

#include "model/cp1252.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/clipboard.h"
#include "view/byte_view.h"

namespace {

IClipboardService& Clipboard() {
    return AfxGetBackend().GetClipboardService();
}

}  // namespace

bool CByteView::CopyToClipboard(FileOffset nStart, FileOffset nCount) {
    if (nCount > MAX_CLIPBOARD_BYTES) {
        AfxMessageBox("Cannot copy more than 64 MiB (67108864 bytes) at once.",
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    try {
        if (!ReadShownBytes(nStart, nCount, "Copying...", bytes))
            return false;
        // Other programs read the text, which ends before the first zero byte; the bytes go
        // beside it whole.
        return Clipboard().SetContents(std::move(bytes), [](const std::vector<std::uint8_t>& b) {
            return Cp1252ToUtf8(
                std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
        });
    } catch (const std::bad_alloc&) {
        AfxMessageBox("There is not enough memory to copy these bytes.", MB_OK | MB_ICONWARNING);
        return false;
    }
}

void CByteView::OnUpdateEditPaste(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bReadOnly && Clipboard().HasTextOrBytes());
}

void CByteView::OnEditPaste() {
    std::vector<std::uint8_t> data;
    if (std::optional<std::vector<std::uint8_t>> bytes = Clipboard().GetBytes()) {
        data = std::move(*bytes);
    } else if (std::optional<std::string> text = Clipboard().GetText()) {
        // Another program's text: one byte per character, ending at a zero character.
        const std::optional<std::string> converted =
            Utf8ToCp1252(std::string_view(*text).substr(0, text->find('\0')));
        if (!converted) {
            AfxMessageBox(
                "The clipboard text holds characters that have no byte value, so "
                "nothing was pasted.",
                MB_OK | MB_ICONWARNING);
            return;
        }
        data.assign(converted->begin(), converted->end());
    } else {
        return;
    }
    PasteBytes(std::move(data));
}

void CByteView::PasteBytes(std::vector<std::uint8_t> data) {
    // The file never grows: the paste ends at the last byte at the latest.
    const FileOffset nRoom = m_nFileSize > m_nCaret ? m_nFileSize - m_nCaret : 0;
    data.resize(static_cast<std::size_t>(std::min<FileOffset>(data.size(), nRoom)));
    const FileOffset nOffset = m_nCaret;
    const std::size_t n = data.size();
    std::vector<std::uint8_t> oldData;
    try {
        if (!ReadShownBytes(nOffset, n, "Pasting...", oldData))
            return;
        // The pasted bytes become the pending run as they are, and the undo record finds them on
        // screen when it needs them: a long paste is neither copied nor kept twice.
        if (n > 0)
            m_pChanges->SetRun(nOffset, RunBytes(std::move(data)));
    } catch (const std::bad_alloc&) {
        AfxMessageBox("There is not enough memory to paste these bytes.", MB_OK | MB_ICONWARNING);
        return;
    }
    EnsureVisible(nOffset);
    PushUndo(nOffset, UNDO_BLOCK, {}, std::move(oldData));
    m_pChanges->Overlay(m_pWindow.data(), m_nTop, m_pWindow.size());
    if (m_nFileSize > 0)
        m_nCaret = std::min<FileOffset>(nOffset + n, m_nFileSize - 1);
    EnsureVisible(m_nCaret);
    Invalidate(false);
    UpdateCaret();
}
