#pragma once
// CByteView: the window that shows one open file, and the owner of everything that belongs to
// that file.
//
// The file is never read whole. The window buffer holds the bytes from the top row on, with the
// pending changes laid over them, so that what the user sees is the file as it will be after
// Save. The buffer holds at least WINDOW_SIZE bytes and grows with what the view shows, so no
// row ever needs a byte the buffer does not hold.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/byte_file.h"
#include "model/byte_search.h"
#include "model/change_list.h"
#include "model/file_offset.h"
#include "model/undo_stack.h"
#include "platform/wnd.h"
#include "view/disk_watch.h"
#include "view/display_mode.h"
#include "view/selection.h"

/// Two half-open column spans of one row: [left, right) among the number cells (the whole row
/// in MODE_TEXT), [top, bottom) in the character column. All zero: nothing selected.
struct SelectionSpans {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const SelectionSpans&) const = default;
};

constexpr std::size_t WINDOW_SIZE = 10240;
constexpr COLORREF SELECTION_COLOR = RGB(200, 228, 255);
constexpr int SCROLL_RANGE = 32630;
constexpr std::size_t UNDO_DEPTH = 100;
/// The most bytes one Copy puts on the clipboard: larger copies are refused, not attempted.
constexpr FileOffset MAX_CLIPBOARD_BYTES = FileOffset{64} << 20;
/// The kinds of a Find data pattern: typed as text (ASCII case ignored) or as hexadecimal bytes
/// (matched exactly).
constexpr int FIND_KIND_TEXT = 1;
constexpr int FIND_KIND_HEX = 2;

class CByteView : public CWnd {
  public:
    CByteView();
    ~CByteView() override;

    // Opening and the window buffer.
    /// Opens the file read-write, else read-only (saying so); false after "Open file eror".
    bool OpenFile(const std::string& strPath);
    /// Refills the window buffer from the file at m_nTop and lays the pending changes over it.
    void LoadWindow();
    /// Reads nCount bytes from nOffset as the user sees them (pending changes laid over, bytes
    /// past the end zero), showing pszWork in a progress indication when it takes long; false
    /// when the user cancelled.
    bool ReadShownBytes(FileOffset nOffset, FileOffset nCount, const char* pszWork,
                        std::vector<std::uint8_t>& bytes);

    // Layout.
    /// Bytes per row of the current mode; never below 1.
    int GetBytesPerRow() const;
    /// Hexadecimal digits of the offset column: 8 while the file is at most 4 GiB, else 16.
    int GetOffsetDigits() const;
    /// Formats row nRow (0 is the top row) into m_szLine; returns the text, its length and the
    /// selected spans. Rows past the end of the file are blank, offset column included.
    const std::u16string& FormatRow(std::uint64_t nRow, std::size_t& nLength,
                                    SelectionSpans& spans);
    void SetMode(int nMode);
    UINT GetModeCommand() const { return g_nModeCommand[m_nMode]; }

    // Caret and scrolling.
    void ScrollTo(FileOffset nOffset);
    /// Makes the offset's row the top row, repaints the view and places the caret.
    void ShowFrom(FileOffset nOffset);
    void ScrollLineUp();
    void ScrollLineDown();
    CPoint OffsetPoint(FileOffset nOffset, bool bInText) const;
    CPoint CaretPoint(bool bInText) const { return OffsetPoint(m_nCaret, bInText); }
    /// True when the byte at nOffset is shown, the first byte below the last whole row counting
    /// as shown at that row's start.
    bool IsOnScreen(FileOffset nOffset) const;
    /// Hides the caret when its byte is off screen; else places and shows it and publishes the
    /// caret offset in the message pane.
    void UpdateCaret();
    /// Scrolls the offset's row into view; true when it scrolled (and repainted and updated the
    /// caret), false when the row was on screen already and nothing was done.
    bool EnsureVisible(FileOffset nOffset);
    /// The offset as the view writes it: 8 or 16 upper-case hexadecimal digits.
    std::string FormatOffset(FileOffset nOffset) const;
    /// The offset in nDigits upper-case hexadecimal digits (more when it needs them).
    static std::string FormatOffset(FileOffset nOffset, int nDigits);

    // Search and replace.
    /// Looks for the pattern from nOffset on, through the bytes as the user sees them (pending
    /// changes included); when Found, nOffset is the match's first byte. A search that runs
    /// long shows its progress and may be cancelled; the view is left alone either way.
    SearchResult FindBytes(FileOffset& nOffset, const std::string& strPattern, SearchCase eCase);
    /// Looks for the pattern from the byte after the caret on; when there is no match, or the
    /// file cannot be read, says so. True with nOffset at the match when found; false when not
    /// found, cancelled or stopped by a read error.
    bool FindAfterCaret(const std::string& strPattern, SearchCase eCase, FileOffset& nOffset);
    /// How the stored Find data pattern compares: text ignores ASCII case, hex bytes are exact.
    SearchCase FindCase() const;
    /// Puts the caret on a match; a match already on screen becomes the top row.
    void ShowMatch(FileOffset nOffset);
    /// Overwrites bytes at nOffset as one undoable edit and puts the caret after them, at most
    /// on the last byte; the length of the file never changes.
    void ReplaceBytes(FileOffset nOffset, const std::string& strBytes);
    void OnEditFindNext();
    void OnUpdateEditFindNext(CCmdUI* pCmdUI);

    // The clipboard.
    /// Puts nCount bytes from nStart on the clipboard, as text and as exact bytes; refuses more
    /// than MAX_CLIPBOARD_BYTES, saying so. False when nothing was put there.
    bool CopyToClipboard(FileOffset nStart, FileOffset nCount);
    /// Writes the bytes over the file from the caret on as one undoable edit, cut at the last
    /// byte; the caret goes after them, at most onto the last byte.
    void PasteBytes(std::vector<std::uint8_t> data);
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* pCmdUI);

    // Handlers.
    void OnPaint(CDC& dc) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnVScroll(UINT nSBCode, UINT nPos) override;
    void OnMouseWheel(int nNotches) override;
    void OnDestroy() override;
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // The file as it is on disk.
    /// Looks at the file on disk; when another program changed it since the view last knew,
    /// tells the person once, naming the file, and brings the view in step as they choose.
    void CheckFileOnDisk();

    // The mouse.
    /// The byte under a client point, or nDefault when the point is on no byte (the offset
    /// column, the blank after a cell or before the character column, right of the rows, below
    /// the last whole row, above the view); past the end of the file, the last byte. In the
    /// numeric modes a hit sets bInText to whether it is in the character column.
    FileOffset HitTest(int x, int y, bool& bInText, FileOffset nDefault) const;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnTimer(UINT nIDEvent) override;

    // Edits, Save and Truncate.
    /// Records an edit on the undo stack; the redo stack keeps its records. A block's length is
    /// that of oldData; its newData may be left empty while the new bytes are the ones shown,
    /// which are then read back when the edit is undone.
    void PushUndo(FileOffset nOffset, std::uint16_t nKind, std::vector<std::uint8_t> newData,
                  std::vector<std::uint8_t> oldData);
    /// Moves the newest record of source to target and writes its old data into the view.
    void ApplyUndoRecord(UndoStack& source, UndoStack& target, bool bAdvance);
    bool HasPendingChanges() const;
    /// Writes the pending changes; on failure tells the user why and keeps them pending.
    bool SaveChanges();
    /// Asks "Save changes?" when changes are pending; true when the frame may close.
    bool QuerySaveChanges();

    void OnFileSave();
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnEditTruncate();
    void OnUpdateEditTruncate(CCmdUI* pCmdUI);

    void OnViewHex() { SetMode(MODE_HEX); }
    void OnViewDec() { SetMode(MODE_DEC); }
    void OnViewBin() { SetMode(MODE_BIN); }
    void OnViewText() { SetMode(MODE_TEXT); }

    // State of the open file, in the order the program's other parts know it.
    bool m_bInTextColumn = false;
    FileOffset m_nTop = 0;
    FileOffset m_nCaret = 0;
    FileOffset m_nFileSize = 0;
    ByteFile m_file;
    std::string m_strPath;
    int m_nMode = MODE_HEX;
    std::vector<std::uint8_t> m_pWindow;
    std::u16string m_szLine;
    UndoStack m_undo;
    UndoStack m_redo;
    std::string m_strFind;
    std::string m_strReplFind;
    std::string m_strReplWith;
    int m_nFindKind = FIND_KIND_TEXT;
    int m_cyClient = 0;
    int m_cxClient = 0;
    bool m_bCaretHidden = false;
    bool m_bReadOnly = false;
    int m_nDigit = 1;
    CSelection m_sel;
    std::unique_ptr<ChangeList> m_pChanges;
    /// Called when Truncate has changed the length of the file.
    std::function<void()> m_onFileSizeChanged;

  private:
    int VisibleRows() const;
    int CharsPerCell() const { return g_nCharsPerCell[m_nMode]; }
    /// First column of the number cells: the offset column and its two blanks.
    int CellColumn() const { return GetOffsetDigits() + 2; }
    /// The column of the character column's first character, in the number modes.
    int CharColumn() const { return (CharsPerCell() + 1) * GetBytesPerRow() + CellColumn() + 1; }
    /// Grows the window buffer to what the view shows; reloads it when it grew.
    void FitWindowToView();
    std::size_t WindowBytesNeeded() const;
    /// Invalidates the band of the row that holds the offset, when that row is shown.
    void InvalidateRow(FileOffset nOffset);
    int ThumbPosition() const;
    std::optional<FileOffset> CaretAfterKey(UINT nChar) const;
    void JumpCaret(FileOffset nCaret);
    void StepOn();
    void WriteBytes(FileOffset nOffset, const std::vector<std::uint8_t>& bytes);
    void FollowFileSize();

    // The file on disk.
    friend class CDiskWatch;
    /// Takes the file as it is on disk now: its length, its bytes, the changes that fit.
    void ReloadFromDisk();
    /// Knows the file anew after the program's own writes, following its length.
    void AfterOwnWrite();

    CDiskWatch m_disk{*this};
    /// Moves the caret and the end of a drag to the byte under the point.
    void DragTo(CPoint point);
    /// Invalidates the rows from lo's to hi's that are shown.
    void InvalidateOffsets(FileOffset lo, FileOffset hi);
    CPoint m_ptDrag;  // where the pointer was last moved during a drag
    static const CmdMapEntry<CByteView> s_commands[];
};
