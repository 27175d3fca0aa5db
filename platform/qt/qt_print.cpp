#include "platform/qt/qt_print.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include "platform/qt/qt_dc.h"

namespace {

/// The job's name until the program names it; the dialog builds its default file name from it.
const char* const kDefaultDocName = "Octopad printing";

/// The printer's fixed-pitch font at 10 points, measured at the printer's resolution.
QtViewFont PrinterFont(QPrinter& printer) {
    QFont base = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    base.setPointSize(10);
    return MeasureFont(QFont(base, &printer));
}

/// The printer's device context: draws through a QtDC while the document is open; before and
/// after it, text goes nowhere and only measuring works.
class QtPrinterDC : public CDC {
  public:
    explicit QtPrinterDC(QPrinter& printer) : m_font(PrinterFont(printer)) {}

    void Open(QPainter& painter, const QRect& rcPage) {
        m_pDC = std::make_unique<QtDC>(painter, m_font, rcPage);
    }
    void Close() { m_pDC.reset(); }

    COLORREF SetBkColor(COLORREF color) override {
        return m_pDC ? m_pDC->SetBkColor(color) : RGB(255, 255, 255);
    }
    void TextOut(int x, int y, std::u16string_view text) override {
        if (m_pDC)
            m_pDC->TextOut(x, y, text);
    }
    void FillWhiteRect(const CRect& rect) override {
        if (m_pDC)
            m_pDC->FillWhiteRect(rect);
    }
    CRect GetClipBox() const override { return m_pDC ? m_pDC->GetClipBox() : CRect{}; }
    CSize GetTextExtent(std::u16string_view text) const override {
        return TextExtent(m_font, text);
    }
    void SetViewportOrg(int x, int y) override {
        if (m_pDC)
            m_pDC->SetViewportOrg(x, y);
    }

  private:
    QtViewFont m_font;
    std::unique_ptr<QtDC> m_pDC;
};

/// A job on the QPrinter: Qt starts the first page with the document and the next one with
/// newPage, so EndPage only marks the page done and the following StartPage turns it over.
class QtPrintJob : public IPrintJob {
  public:
    explicit QtPrintJob(QPrinter& printer) : m_printer(printer), m_dc(printer) {}
    ~QtPrintJob() override {
        m_dc.Close();
        if (m_painter.isActive())
            m_painter.end();
    }
    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    CDC& GetDC() override { return m_dc; }
    int StartDoc(const std::string& strDocName) override {
        m_printer.setDocName(QString::fromStdString(strDocName));
        if (!m_painter.begin(&m_printer))
            return -1;
        m_dc.Open(m_painter, QRect(0, 0, m_printer.width(), m_printer.height()));
        return 1;
    }
    int StartPage() override {
        if (!m_painter.isActive())
            return -1;
        if (m_bPageEnded && !m_printer.newPage())
            return -1;
        m_bPageEnded = false;
        m_dc.SetViewportOrg(0, 0);
        return 1;
    }
    int EndPage() override {
        if (!m_painter.isActive())
            return -1;
        m_bPageEnded = true;
        return 1;
    }
    int EndDoc() override {
        m_dc.Close();
        if (!m_painter.isActive())
            return 0;
        return m_painter.end() ? 1 : 0;
    }
    int GetVertRes() const override { return m_printer.height(); }

  private:
    QPrinter& m_printer;
    QPainter m_painter;
    QtPrinterDC m_dc;
    bool m_bPageEnded = false;
};

}  // namespace

QtPrintService::QtPrintService(std::function<QWidget*()> fnParent)
    : m_fnParent(std::move(fnParent)) {}

QtPrintService::~QtPrintService() = default;

std::unique_ptr<IPrintJob> QtPrintService::DoPrintDialog() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setDocName(QString::fromLatin1(kDefaultDocName));
    }
    QPrintDialog dlg(m_pPrinter.get(), m_fnParent());
    // Rows are printed from the top of the view, so there is no range or selection to choose;
    // printing to a file stays offered, since most desktops have no printer but a PDF file.
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dlg.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrintJob>(*m_pPrinter);
}
