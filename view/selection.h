#pragma once
// The selection of one view: the bytes a drag of the left button went over.

#include <algorithm>
#include <utility>

#include "model/file_offset.h"

/// The half-open range of offsets from the smaller to the larger of the anchor (where the drag
/// began) and the end (the byte the pointer last reached), empty when the two are equal; the
/// byte at the larger offset is never selected. Only the mouse and Copy bytes change it.
class CSelection {
  public:
    /// The first selected offset.
    FileOffset Low() const { return std::min(m_nSelAnchor, m_nSelEnd); }
    /// The offset just past the last selected byte.
    FileOffset High() const { return std::max(m_nSelAnchor, m_nSelEnd); }
    bool IsEmpty() const { return m_nSelAnchor == m_nSelEnd; }
    /// Drops the selection: anchor and end both become nOffset.
    void CollapseTo(FileOffset nOffset) { m_nSelAnchor = m_nSelEnd = nOffset; }
    /// Moves the end to nOffset and returns [lo, hi]: the union of the range before and after,
    /// which covers every byte whose highlight may have changed.
    std::pair<FileOffset, FileOffset> ExtendTo(FileOffset nOffset) {
        const FileOffset nOldLow = Low();
        const FileOffset nOldHigh = High();
        m_nSelEnd = nOffset;
        return {std::min(nOldLow, Low()), std::max(nOldHigh, High())};
    }
    /// Keeps both ends at most at nLimit (after the file got shorter).
    void ClampTo(FileOffset nLimit) {
        m_nSelAnchor = std::min(m_nSelAnchor, nLimit);
        m_nSelEnd = std::min(m_nSelEnd, nLimit);
    }

    FileOffset m_nSelAnchor = 0;   ///< where the drag began: the caret byte after the press
    FileOffset m_nSelEnd = 0;      ///< the byte the pointer was last moved to during the drag
    bool m_bMouseDown = false;     ///< the left button went down in this view, not yet released
    bool m_bHadSelection = false;  ///< the last release left a non-empty selection
};
