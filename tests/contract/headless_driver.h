/*
 * Owns a HeadlessBackend and a TestProgram built on it, and starts the program when constructed,
 * so every test begins with the main frame up. The simple actions forward inline to the backend
 * and its services, and the rest are defined in the source file. Things a real system would
 * deliver on its own, such as file change reports and print confirmations, are fed to the backend
 * directly by the driver.
 */
#pragma once
// The headless backend driven the way its tests drive it: keys, sizes and paints are sent by the
// test, message boxes are answered from a script.

#include "platform/headless/headless_backend.h"
#include "tests/contract/backend_driver.h"

class HeadlessDriver : public BackendDriver {
  public:
    // BackendName returns this text, so it becomes the backend's name in the test names.
    static constexpr const char* kName = "Headless";

    // Start runs in the body, after both members exist, so the program starts on a constructed
    // backend.
    HeadlessDriver() { m_program.Start(); }

    HeadlessBackend& Backend() { return m_backend; }

    TestProgram& Program() override { return m_program; }
    /// The view is 200 x 100 pixels.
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
    UINT MenuShown() const override { return m_backend.GetMenuShown(); }
    std::string PaneText(int nIndex) const override { return m_backend.GetPaneText(nIndex); }
    void AnswerNextBox(int nButton) override { m_backend.QueueMessageBoxAnswer(nButton); }
    void CancelShownProgress() override { m_backend.GetProgressService().PressCancel(); }
    std::string ProgressShown() const override;
    /// The system's report is the test's to give.
    bool FileChangeArrives(const std::string& strPath,
                           const std::function<bool()>& fnSeen) override {
        m_backend.GetFileWatchService().ReportChange(strPath);
        return fnSeen();
    }
    std::vector<std::string> BoxTexts() const override;
    void WorkNextDialog(std::function<void(DialogHandle&)> script) override;
    void ConfirmNextPrintDialog(const std::string& /*strPdfPath*/) override {
        m_backend.GetPrintService().QueueConfirm();
    }
    void CancelNextPrintDialog() override {}
    std::vector<std::string> PrintedPages(const std::string& strPdfPath) const override;

  private:
    HeadlessBackend m_backend;
    // Declared after m_backend, so the backend is already constructed when the program is given
    // it.
    TestProgram m_program{m_backend};
};
