#pragma once
// The Qt 6 Widgets backend: the desktop program's windows and services.
//
// It adapts and decides nothing: the layer keeps every state the program relies on, and each
// Qt class here renders that state or feeds Qt's input back through the layer's entry points.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_file_watch.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_progress.h"

class QApplication;
class QSettings;

class QtBackend : public IBackend {
  public:
    /// Creates the application object; argc and argv must outlive the backend.
    QtBackend(int& argc, char** argv);
    ~QtBackend() override;
    QtBackend(const QtBackend&) = delete;
    QtBackend& operator=(const QtBackend&) = delete;

    // Windows.
    std::unique_ptr<IMainFramePeer> CreateMainFramePeer(CMDIFrameWnd& frame) override;
    std::unique_ptr<IWindowPeer> CreateWindowPeer(CWnd& wnd, CMDIChildWnd& parent) override;

    // Services.
    ViewFont CreateViewFont() override;
    IDialogService& GetDialogService() override { return m_dialogs; }
    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> GetOpenFileName(const std::string& strFilterName,
                                               const std::string& strFilterPattern) override;
    bool IsControlDown() const override;
    bool IsModalActive() const override;
    IProgressService& GetProgressService() override { return m_progress; }
    IFileWatchService& GetFileWatchService() override { return m_fileWatch; }
    IClipboardService& GetClipboardService() override;
    IPrintService& GetPrintService() override { return m_print; }

    void SetSettingsPath(const std::string& strOrganisation,
                         const std::string& strApplication) override;
    int GetProfileInt(const std::string& strSection, const std::string& strKey,
                      int nDefault) override;
    void WriteProfileInt(const std::string& strSection, const std::string& strKey,
                         int nValue) override;

    void Post(std::function<void()> fn) override;
    int Run() override;
    void Quit(int nExitCode) override;

    /// The view font, created on first use.
    const QtViewFont& GetViewFont();
    /// The main window, or null while no main frame exists; the parent of boxes and dialogs.
    QWidget* GetMainWindow() const { return m_pMainWindow; }

  private:
    QSettings& Settings();

    std::unique_ptr<QApplication> m_pApp;
    QtDialogService m_dialogs{*this};
    std::optional<QtViewFont> m_viewFont;
    std::unique_ptr<QSettings> m_pSettings;
    QPointer<QWidget> m_pMainWindow;
    bool m_bLoopRunning = false;
    std::optional<int> m_nQuitBeforeRun;  // Quit came before Run
    QtProgressService m_progress{[this] { return GetMainWindow(); }};
    QtFileWatchService m_fileWatch;
    std::unique_ptr<QtClipboardService> m_pClipboard;  // made on first use, after the application
    QtPrintService m_print{[this] { return GetMainWindow(); }};
};
