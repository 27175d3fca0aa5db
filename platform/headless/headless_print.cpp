#include "platform/headless/headless_print.h"

#include <algorithm>
#include <utility>

#include "platform/dc.h"
#include "platform/headless/headless_text.h"

namespace {

/// The page being drawn: text lines by row of cyChar printer pixels, columns of cxChar.
class HeadlessPrinterDC : public CDC {
  public:
    explicit HeadlessPrinterDC(const HeadlessPrinterSetup& setup) : m_setup(setup) {}

    COLORREF SetBkColor(COLORREF color) override {
        const COLORREF crOld = m_crBk;
        m_crBk = color;
        return crOld;
    }
    /// Writes the run into the line under y; text on no page, or off the page, is lost. A line
    /// cut by the bottom edge still shows, as its top part would on paper.
    void TextOut(int x, int y, std::u16string_view text) override {
        const int nLine = CellOf(y + m_ptOrg.y, m_setup.cyChar);
        if (m_pPage == nullptr || nLine < 0 || static_cast<std::size_t>(nLine) >= m_pPage->size())
            return;
        std::u16string& line = (*m_pPage)[static_cast<std::size_t>(nLine)];
        const auto col = static_cast<std::size_t>(std::max(0, x + m_ptOrg.x) / m_setup.cxChar);
        if (line.size() < col + text.size())
            line.resize(col + text.size(), u' ');
        std::copy(text.begin(), text.end(), line.begin() + static_cast<std::ptrdiff_t>(col));
    }
    void FillWhiteRect(const CRect& /*rect*/) override {}
    CRect GetClipBox() const override { return {0, 0, 1 << 20, m_setup.nVertRes}; }
    CSize GetTextExtent(std::u16string_view text) const override {
        return {static_cast<int>(text.size()) * m_setup.cxChar, m_setup.cyChar};
    }
    void SetViewportOrg(int x, int y) override { m_ptOrg = {x, y}; }

    /// Starts drawing on an empty page with the origin back at (0, 0).
    void BeginPage() {
        const int cy = std::max(1, m_setup.cyChar);
        m_page.assign(static_cast<std::size_t>(std::max(1, (m_setup.nVertRes + cy - 1) / cy)),
                      std::u16string());
        m_pPage = &m_page;
        m_ptOrg = {};
    }
    bool HasPage() const { return m_pPage != nullptr; }
    /// The page's lines without the blank lines after the last drawn one; no page is open after.
    PrintedPage TakePage() {
        PrintedPage page;
        std::size_t nLast = m_page.size();
        while (nLast > 0 && m_page[nLast - 1].empty())
            --nLast;
        for (std::size_t i = 0; i < nLast; ++i)
            page.push_back(Utf16UnitsToUtf8(m_page[i]));
        m_pPage = nullptr;
        return page;
    }

  private:
    HeadlessPrinterSetup m_setup;
    std::vector<std::u16string> m_page;
    std::vector<std::u16string>* m_pPage = nullptr;
    CPoint m_ptOrg;
    COLORREF m_crBk = RGB(255, 255, 255);
};

class HeadlessPrintJob : public IPrintJob {
  public:
    HeadlessPrintJob(HeadlessPrintService& service, std::size_t nJob,
                     const HeadlessPrinterSetup& setup, std::map<PrintStep, int> failures)
        : m_service(service),
          m_nJob(nJob),
          m_dc(setup),
          m_nVertRes(setup.nVertRes),
          m_failures(std::move(failures)) {}

    CDC& GetDC() override { return m_dc; }
    int StartDoc(const std::string& strDocName) override {
        if (Fails(PrintStep::StartDoc, ++m_nStartDocs))
            return -1;
        m_service.Job(m_nJob).strDocName = strDocName;
        m_service.Job(m_nJob).bStarted = m_bDocOpen = true;
        return 1;
    }
    int StartPage() override {
        if (!m_bDocOpen)
            return -1;
        m_dc.BeginPage();
        return 1;
    }
    int EndPage() override {
        // A refused page stays open: the printer did not take it.
        if (!m_bDocOpen || !m_dc.HasPage() || Fails(PrintStep::EndPage, ++m_nEndPages))
            return -1;
        m_service.Job(m_nJob).pages.push_back(m_dc.TakePage());
        return 1;
    }
    int EndDoc() override {
        if (!m_bDocOpen || Fails(PrintStep::EndDoc, ++m_nEndDocs))
            return 0;
        m_bDocOpen = false;
        m_service.Job(m_nJob).bEnded = true;
        return 1;
    }
    int GetVertRes() const override { return m_nVertRes; }

  private:
    /// True when this call of step is the one scripted to fail.
    bool Fails(PrintStep step, int nCall) const {
        const auto it = m_failures.find(step);
        return it != m_failures.end() && it->second == nCall;
    }

    HeadlessPrintService& m_service;
    std::size_t m_nJob;
    HeadlessPrinterDC m_dc;
    int m_nVertRes;
    std::map<PrintStep, int> m_failures;
    bool m_bDocOpen = false;
    int m_nStartDocs = 0;
    int m_nEndPages = 0;
    int m_nEndDocs = 0;
};

}  // namespace

std::unique_ptr<IPrintJob> HeadlessPrintService::DoPrintDialog() {
    ++m_nDialogs;
    if (!m_confirm)
        return nullptr;
    const HeadlessPrinterSetup setup = *m_confirm;
    m_confirm.reset();
    m_jobs.emplace_back();
    return std::make_unique<HeadlessPrintJob>(*this, m_jobs.size() - 1, setup,
                                              std::exchange(m_failures, {}));
}
