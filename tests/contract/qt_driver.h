#pragma once
// The Qt backend driven through Qt's own events: key clicks to the view widget, the scroll bar's
// slider, the event loop for paints, clicks on the message box's buttons, and mouse and key
// events on a dialog's widgets.

#include <memory>
#include <string>
#include <vector>

#include "tests/contract/backend_driver.h"

class QtTestProgram;

/// Needs the process's QtBackend (g_pBackend).
class QtDriver : public BackendDriver {
  public:
    static constexpr const char* kName = "Qt";

    QtDriver();
    ~QtDriver() override;
    QtDriver(const QtDriver&) = delete;
    QtDriver& operator=(const QtDriver&) = delete;

    TestProgram& Program() override;
    TestChildFrame* OpenChild(const std::string& strName) override;
    void DeliverPaints(TestView& view) override;
    void PressKey(TestView& view, const KeyStroke& key) override;
    void SendMouse(TestView& view, MouseAction eAction, UINT nFlags, CPoint pt) override;
    void DeliverTimers(TestView& view) override;
    void PutForeignText(const std::string& strText) override;
    void PutForeignImage() override;
    void DragThumb(TestView& view, int nPos) override;
    ShownScrollBar ScrollBarOf(const TestView& view) const override;
    bool IsCaretDrawnAt(TestView& view, CPoint pt) override;
    UINT MenuShown() const override;
    std::string PaneText(int nIndex) const override;
    void AnswerNextBox(int nButton) override;
    /// Presses Escape on the indication, the quieter of its two ways to cancel.
    void CancelShownProgress() override;
    std::string ProgressShown() const override;
    /// Runs the event loop until the report arrives, for at most five seconds.
    bool FileChangeArrives(const std::string& strPath,
                           const std::function<bool()>& fnSeen) override;
    std::vector<std::string> BoxTexts() const override { return m_boxTexts; }
    void WorkNextDialog(std::function<void(DialogHandle&)> script) override;
    /// Chooses the PDF file entry of the dialog and types the path into its file name.
    void ConfirmNextPrintDialog(const std::string& strPdfPath) override;
    void CancelNextPrintDialog() override;
    /// The pages of the PDF file as pdftotext reads them.
    std::vector<std::string> PrintedPages(const std::string& strPdfPath) const override;

  private:
    std::unique_ptr<QtTestProgram> m_pProgram;
    std::vector<std::string> m_boxTexts;
};
