#include "dialogs/print_view.h"

#include <cstdint>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/dc.h"
#include "platform/print.h"
#include "view/byte_view.h"

void PrintViewRows(CByteView& view, IPrintJob& job) {
    CDC& dc = job.GetDC();
    // A refused document is reported and the job goes on: the printer refuses the later steps
    // too, and each says so in its turn.
    if (job.StartDoc(PRINT_DOC_NAME) == -1)
        AfxMessageBox("Error StartDoc", MB_OK | MB_ICONWARNING);
    job.StartPage();

    const int nLineHeight = dc.GetTextExtent(u"?").cy;
    // A page lower than one line still takes one row, so every row comes out and nothing
    // divides by zero.
    int nRowsPerPage = nLineHeight > 0 ? job.GetVertRes() / nLineHeight : 1;
    if (nRowsPerPage < 1)
        nRowsPerPage = 1;

    for (int nRow = 0; nRow < PRINT_MAX_ROWS; ++nRow) {
        if (nRow > 0 && nRow % nRowsPerPage == 0) {
            if (job.EndPage() < 0) {
                AfxMessageBox("Error EndPage", MB_OK | MB_ICONWARNING);
                break;
            }
            job.StartPage();
            dc.SetViewportOrg(0, -(nRow / nRowsPerPage) * nRowsPerPage * nLineHeight);
        }
        if (!PrintRow(view, dc, nRow, nLineHeight))
            break;
    }

    if (job.EndPage() < 0)
        AfxMessageBox("Error EndPage", MB_OK | MB_ICONWARNING);
    if (job.EndDoc() == 0)
        AfxMessageBox("Error EndDoc", MB_OK | MB_ICONWARNING);
}

bool PrintRow(CByteView& view, CDC& dc, int nRow, int nLineHeight) {
    const auto nBytesPerRow = static_cast<std::uint64_t>(view.GetBytesPerRow());
    if (nBytesPerRow * static_cast<std::uint64_t>(nRow + 1) > WINDOW_SIZE)
        return false;
    std::size_t nLength = 0;
    SelectionSpans spans;  // paper shows no selection
    const std::u16string& text = view.FormatRow(static_cast<std::uint64_t>(nRow), nLength, spans);
    dc.TextOut(PRINT_LEFT, nRow * nLineHeight, std::u16string_view(text).substr(0, nLength));
    return true;
}
