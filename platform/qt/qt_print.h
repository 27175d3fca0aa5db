#pragma once
// Printing on Qt: QPrintDialog on a QPrinter that the service keeps between jobs, so the
// person's last choice of printer or PDF file is offered again.

#include <functional>
#include <memory>

#include "platform/print.h"

class QPrinter;
class QWidget;

class QtPrintService : public IPrintService {
  public:
    /// fnParent gives the window the dialog is modal over (null: none).
    explicit QtPrintService(std::function<QWidget*()> fnParent);
    ~QtPrintService() override;
    QtPrintService(const QtPrintService&) = delete;
    QtPrintService& operator=(const QtPrintService&) = delete;

    std::unique_ptr<IPrintJob> DoPrintDialog() override;

  private:
    std::function<QWidget*()> m_fnParent;
    std::unique_ptr<QPrinter> m_pPrinter;
};
