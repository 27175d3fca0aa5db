/*
 * Keeps the headless screen as a row-major grid of cells, m_nCols by m_nRows. At is the
 * bounds-checked way to reach a cell. The row readers go through it and convert the characters to
 * UTF-8.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_text.h"

void HeadlessSurface::Resize(int nCols, int nRows) {
    nCols = std::max(nCols, 0);
    nRows = std::max(nRows, 0);
    // Keeps the overlapping top-left block. Shrinking 80x25 to 40x10 keeps columns 0-39 of rows
    // 0-9, and growing leaves the new cells default-constructed.
    std::vector<GridCell> cells(static_cast<std::size_t>(nCols) * static_cast<std::size_t>(nRows));
    for (int row = 0; row < std::min(nRows, m_nRows); ++row) {
        for (int col = 0; col < std::min(nCols, m_nCols); ++col) {
            cells[static_cast<std::size_t>(row * nCols + col)] = At(col, row);
        }
    }
    m_cells = std::move(cells);
    m_nCols = nCols;
    m_nRows = nRows;
}

const GridCell& HeadlessSurface::At(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_nCols || row >= m_nRows) {
        throw std::out_of_range("HeadlessSurface::At: cell outside the surface");
    }
    return m_cells[static_cast<std::size_t>(row * m_nCols + col)];
}

GridCell& HeadlessSurface::At(int col, int row) {
    // Reuses the const overload's bounds check; the cast only removes the const that as_const
    // added.
    return const_cast<GridCell&>(std::as_const(*this).At(col, row));
}

std::string HeadlessSurface::RowText(int row) const {
    return Utf16UnitsToUtf8(RowChars(row, 0, m_nCols));
}

std::u16string HeadlessSurface::RowChars(int row, int colFirst, int colLast) const {
    std::u16string chars;
    for (int col = colFirst; col < colLast; ++col)
        chars += At(col, row).ch;
    return chars;
}
