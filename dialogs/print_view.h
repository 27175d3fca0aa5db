#pragma once
// Printing the rows of a view: the text of each row as the screen shows it, from the top row
// of the view on, in the current display mode.

class CByteView;
class CDC;
class IPrintJob;

/// At most this many rows are printed in one job.
constexpr int PRINT_MAX_ROWS = 300;
/// Every printed row starts this many printer pixels from the left edge of the printable area.
constexpr int PRINT_LEFT = 5;
/// The name the print queue shows for a job.
inline constexpr const char* PRINT_DOC_NAME = "Octopad printing";

/// Runs the whole job on a confirmed printer: rows from the view's top row, page breaks by the
/// printer's line height, and a message box for each step the printer refuses. Changes nothing
/// in the view but its scratch row text.
void PrintViewRows(CByteView& view, IPrintJob& job);

/// Draws row nRow (0 is the view's top row) at nRow line heights down; false, drawing nothing,
/// when the row needs bytes past the window buffer, which ends the job.
bool PrintRow(CByteView& view, CDC& dc, int nRow, int nLineHeight);
