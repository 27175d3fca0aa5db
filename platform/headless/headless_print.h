#pragma once
// The headless printer: it records each page's text lines, so a test reads printed pages as a
// person would, and it can be told to fail at a given step of a job.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print.h"

/// The steps of a job that a test can make fail.
enum class PrintStep { StartDoc, EndPage, EndDoc };

/// The printer a confirmed dialog chooses: its printable height and character cell, in printer
/// pixels.
struct HeadlessPrinterSetup {
    int nVertRes = 960;
    int cxChar = 8;
    int cyChar = 16;
};

/// One page as it came out: its text lines from the top, a blank line where nothing was drawn.
using PrintedPage = std::vector<std::string>;

/// One job, from StartDoc on; pages appear when EndPage delivers them.
struct PrintedJob {
    std::string strDocName;
    bool bStarted = false;  // StartDoc succeeded
    bool bEnded = false;    // EndDoc succeeded
    std::vector<PrintedPage> pages;
};

class HeadlessPrintService : public IPrintService {
  public:
    std::unique_ptr<IPrintJob> DoPrintDialog() override;

    // Scripting, for tests.
    /// The next print dialog is confirmed with this printer; with none queued it is cancelled.
    void QueueConfirm(HeadlessPrinterSetup setup = {}) { m_confirm = setup; }
    /// The nth call (from 1) of step in the next job fails. StartDoc failing leaves the job
    /// without a document, so every later step fails in its turn, as on a real printer.
    void FailAt(PrintStep step, int nCall = 1) { m_failures[step] = nCall; }

    // Inspection, for tests.
    int GetDialogsShown() const { return m_nDialogs; }
    const std::vector<PrintedJob>& GetJobs() const { return m_jobs; }

    // Used by the job.
    PrintedJob& Job(std::size_t nIndex) { return m_jobs[nIndex]; }

  private:
    std::optional<HeadlessPrinterSetup> m_confirm;
    std::map<PrintStep, int> m_failures;
    std::vector<PrintedJob> m_jobs;
    int m_nDialogs = 0;
};
