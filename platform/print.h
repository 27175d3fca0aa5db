#pragma once
// Printing: the print dialog and one print job on the printer the person chose.
//
// A job follows the classic shape the program prints by: start the document, start a page,
// draw rows through the printer's device context, end the page, and end the document. Each
// step reports failure the way the program's printing code checks it, so the same code runs on
// a real printer, a PDF file and the headless printer of the tests.

#include <memory>
#include <string>

class CDC;

/// One confirmed print dialog: the chosen printer's device context and the steps of its job.
/// The device context draws text in the printer's fixed-pitch font, black on white, in printer
/// pixels. Destroying the job before EndDoc abandons what was not ended.
class IPrintJob {
  public:
    virtual ~IPrintJob() = default;
    /// The printer's device context; valid as long as the job.
    virtual CDC& GetDC() = 0;
    /// Starts the document under the name the print queue shows; -1 on failure, else > 0.
    virtual int StartDoc(const std::string& strDocName) = 0;
    /// Starts a page; the viewport origin is back at (0, 0). Returns > 0, or <= 0 on failure.
    virtual int StartPage() = 0;
    /// Ends the page and sends it on; negative on failure.
    virtual int EndPage() = 0;
    /// Ends the document; 0 on failure.
    virtual int EndDoc() = 0;
    /// The printable height of a page in printer pixels.
    virtual int GetVertRes() const = 0;
};

/// The backend's side of printing.
class IPrintService {
  public:
    virtual ~IPrintService() = default;
    /// Shows the modal print dialog, with no page range and no selection choice, and printing
    /// to a PDF file among the printers; the job on the chosen printer, or null when the person
    /// cancelled or the printer cannot be used.
    virtual std::unique_ptr<IPrintJob> DoPrintDialog() = 0;
};
