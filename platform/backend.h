#pragma once
// What a backend provides: the peers of the windows and the program-wide services.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/types.h"

class CWnd;
class CMDIFrameWnd;
class CMDIChildWnd;
class IWindowPeer;
class IMainFramePeer;
class IDialogService;
class IProgressService;
class IFileWatchService;
class IClipboardService;
class IPrintService;

/// The font every view draws with and its character cell, measured from "?".
struct ViewFont {
    std::string strFace;
    int nPointSize = 10;
    int cxChar = 0;
    int cyChar = 0;
};

/// A message box as it was asked for.
struct MessageBoxRequest {
    std::string strText;
    std::string strCaption;
    UINT nType = 0;  // MB_OK, MB_YESNO or MB_YESNOCANCEL, with MB_ICONWARNING or MB_ICONQUESTION
};

class IBackend {
  public:
    virtual ~IBackend() = default;

    // Windows.
    virtual std::unique_ptr<IMainFramePeer> CreateMainFramePeer(CMDIFrameWnd& frame) = 0;
    virtual std::unique_ptr<IWindowPeer> CreateWindowPeer(CWnd& wnd, CMDIChildWnd& parent) = 0;

    // Services.
    /// Creates the view font (a fixed-pitch face of about 10 points) and measures its cell.
    virtual ViewFont CreateViewFont() = 0;
    /// Shows a modal message box; returns the button pressed (IDOK, IDYES, IDNO, IDCANCEL).
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    /// Runs the open-file dialog; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> GetOpenFileName(const std::string& strFilterName,
                                                       const std::string& strFilterPattern) = 0;
    /// Modal dialogs laid out from the templates of res/.
    virtual IDialogService& GetDialogService() = 0;
    /// True while the Control key is down.
    virtual bool IsControlDown() const = 0;
    /// True while a modal dialog, message box or progress indication is the active window.
    virtual bool IsModalActive() const = 0;
    /// The progress indication for long work, with the clock it is timed on.
    virtual IProgressService& GetProgressService() = 0;
    /// Notice of changes made to open files by other programs.
    virtual IFileWatchService& GetFileWatchService() = 0;
    /// The system clipboard.
    virtual IClipboardService& GetClipboardService() = 0;
    /// The print dialog and print jobs.
    virtual IPrintService& GetPrintService() = 0;

    // Settings: integers by section and key under the organisation and application names.
    virtual void SetSettingsPath(const std::string& strOrganisation,
                                 const std::string& strApplication) = 0;
    virtual int GetProfileInt(const std::string& strSection, const std::string& strKey,
                              int nDefault) = 0;
    virtual void WriteProfileInt(const std::string& strSection, const std::string& strKey,
                                 int nValue) = 0;

    // The message loop.
    /// Runs fn after the current message has been handled.
    virtual void Post(std::function<void()> fn) = 0;
    /// Runs the message loop until Quit; returns the exit code.
    virtual int Run() = 0;
    virtual void Quit(int nExitCode) = 0;
};
