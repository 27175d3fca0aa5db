#pragma once
// The headless backend: a real backend without a screen, deterministic, used by the tests.
//
// Windows keep their sizes, scroll bars and invalid areas in the layer; a paint renders into a
// grid of character cells with their background colours, so a test reads exactly what a person
// would see. Message boxes and the open dialog take scripted answers, dialogs run scripts that
// work them as a person would, and every box and dialog shown is recorded. Posted work runs
// when the test calls RunPending.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/headless/headless_clipboard.h"
#include "platform/headless/headless_dialog.h"
#include "platform/headless/headless_file_watch.h"
#include "platform/headless/headless_print.h"
#include "platform/headless/headless_progress.h"
#include "platform/mouse.h"
#include "platform/types.h"
#include "platform/wnd.h"

class HeadlessMainFramePeer;

/// One character cell of a painted view.
struct GridCell {
    char16_t ch = u' ';
    COLORREF bg = RGB(255, 255, 255);
    bool bPainted = false;  // some text has been drawn into this cell since the window was created
};

/// The painted surface of one headless view: cells of cxChar x cyChar pixels, column c at
/// x = 5 + c * cxChar, row r at y = r * cyChar (the view's own layout), plus every white
/// rectangle filled by an erase.
class HeadlessSurface {
  public:
    /// Changes the grid size; cells inside both sizes keep what they show, new cells are blank.
    void Resize(int nCols, int nRows);
    int GetCols() const { return m_nCols; }
    int GetRows() const { return m_nRows; }
    const GridCell& At(int col, int row) const;
    GridCell& At(int col, int row);
    /// The characters of one row as UTF-8, trailing blanks kept.
    std::string RowText(int row) const;
    /// The characters of one row in [colFirst, colLast) as UTF-16.
    std::u16string RowChars(int row, int colFirst, int colLast) const;

    std::vector<CRect> m_whiteRects;  // every rectangle FillWhiteRect drew, in order
    int m_nPaints = 0;                // paints delivered
    int m_nErases = 0;                // erases delivered

  private:
    int m_nCols = 0;
    int m_nRows = 0;
    std::vector<GridCell> m_cells;
};

/// Must outlive every window and frame created through it: their peers report to it as they go.
class HeadlessBackend : public IBackend {
  public:
    static constexpr int kCharWidth = 8;
    static constexpr int kCharHeight = 16;

    HeadlessBackend();
    ~HeadlessBackend() override;

    // IBackend.
    std::unique_ptr<IMainFramePeer> CreateMainFramePeer(CMDIFrameWnd& frame) override;
    std::unique_ptr<IWindowPeer> CreateWindowPeer(CWnd& wnd, CMDIChildWnd& parent) override;
    ViewFont CreateViewFont() override;
    int MessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> GetOpenFileName(const std::string& strFilterName,
                                               const std::string& strFilterPattern) override;
    IDialogService& GetDialogService() override { return m_dialogs; }
    bool IsControlDown() const override { return m_bControlDown; }
    bool IsModalActive() const override;
    HeadlessProgressService& GetProgressService() override { return m_progress; }
    const HeadlessProgressService& GetProgressService() const { return m_progress; }
    HeadlessFileWatchService& GetFileWatchService() override { return m_fileWatch; }
    HeadlessClipboardService& GetClipboardService() override { return m_clipboard; }
    HeadlessPrintService& GetPrintService() override { return m_print; }
    const HeadlessPrintService& GetPrintService() const { return m_print; }
    void SetSettingsPath(const std::string& strOrganisation,
                         const std::string& strApplication) override;
    int GetProfileInt(const std::string& strSection, const std::string& strKey,
                      int nDefault) override;
    void WriteProfileInt(const std::string& strSection, const std::string& strKey,
                         int nValue) override;
    void Post(std::function<void()> fn) override;
    int Run() override;
    void Quit(int nExitCode) override;

    // Scripting, for tests.
    /// The next message box returns this button; an unscripted box is closed without one
    /// (DismissedAnswer).
    void QueueMessageBoxAnswer(int nButton) { m_answers.push_back(nButton); }
    /// Calls fn while each box is shown, so a test can look at the program behind it.
    void SetMessageBoxObserver(std::function<void(const MessageBoxRequest&)> fn) {
        m_boxObserver = std::move(fn);
    }
    /// Runs script while the next dialog is up; a dialog left open when the script returns is
    /// cancelled. With no script queued a dialog is cancelled at once.
    void QueueDialog(HeadlessDialogService::Script script) {
        m_dialogs.QueueDialog(std::move(script));
    }
    /// The next open dialog returns this path (nothing: cancelled).
    void QueueOpenFileName(std::optional<std::string> path) { m_openNames.push_back(path); }
    /// Runs fn while a modal box is active, as if a dialog were up.
    void RunModal(const std::function<void()>& fn);
    /// Runs posted work until none is left.
    void RunPending();
    /// Paints every window that has an invalid area, as an idle message loop would.
    void PaintAll();
    /// Paints one window through a clip box of rcClip (its invalid area, or an area the system
    /// exposed), counting the paint and, when the paint erases, the erase in its surface.
    void PaintWindow(CWnd& wnd, const CRect& rcClip);
    void SetControlDown(bool bDown) { m_bControlDown = bDown; }
    /// The program becomes the active one on the desktop (bActive), or stops being it.
    void ActivateApp(bool bActive) {
        if (m_pMainFrame != nullptr)
            m_pMainFrame->OnActivateApp(bActive);
    }

    /// Delivers a key the way the Qt backend does: accelerator table first, then key down to
    /// the focused view, then the character if there is one (chChar 0: none).
    void SendKey(UINT nVirtKey, UINT nModifiers = 0, char32_t chChar = 0);
    /// Delivers a mouse message with its key flags (MK_*) at a client point of wnd, or of the
    /// window holding the capture when there is one, as a desktop delivers it.
    void SendMouse(CWnd& wnd, MouseAction eAction, UINT nFlags, CPoint point);
    /// Fires every running timer of every window once, in window and timer order.
    void FireTimers();
    /// Delivers a typed character only (key-down handling skipped).
    void SendChar(char32_t chChar);
    /// Resizes a view's client area and delivers the size message; the view's surface gets the
    /// cells at least partly inside the new client area.
    void ResizeView(CWnd& wnd, int cx, int cy);
    /// Sends a menu or toolbar command through the main frame, refused when disabled.
    bool SendCommand(UINT nID);
    /// Drops files from a file manager on the main window.
    void DropFiles(const std::vector<std::string>& paths) {
        if (m_pMainFrame != nullptr)
            m_pMainFrame->OnDropFiles(paths);
    }

    // Inspection, for tests.
    const std::vector<MessageBoxRequest>& GetShownBoxes() const { return m_shownBoxes; }
    void ClearShownBoxes() { m_shownBoxes.clear(); }
    /// Every dialog shown: what it showed when it appeared, and its result.
    const std::vector<ShownDialog>& GetShownDialogs() const { return m_dialogs.GetShownDialogs(); }
    HeadlessSurface& GetSurface(const CWnd& wnd);
    /// The frame whose window was created last, or null once its window is gone.
    CMDIFrameWnd* GetMainFrame() const { return m_pMainFrame; }
    /// The peer of the main frame, for what only a screen would show; null once it is gone.
    HeadlessMainFramePeer* GetMainPeer() const { return m_pMainPeer; }
    /// The window that has the keyboard focus, or null.
    CWnd* GetFocusWindow() const { return m_pFocus; }
    UINT GetMenuShown() const;
    std::string GetPaneText(int nIndex) const;
    std::string GetMainCaption() const;
    bool IsQuit() const { return m_bQuit; }
    int GetExitCode() const { return m_nExitCode; }
    const std::map<std::string, int>& GetSettings() const { return m_settings; }

    // Used by the peers.
    void ForgetWindow(const CWnd* pWnd);
    void SetMainFramePeerState(HeadlessMainFramePeer* pPeer) { m_pMainPeer = pPeer; }
    /// Drops the main frame when pPeer, its peer, goes.
    void ForgetMainFrame(const HeadlessMainFramePeer* pPeer);
    void SetFocusWindow(CWnd* pWnd) { m_pFocus = pWnd; }
    /// A modal window (a box, an indication) appears or goes.
    void BeginModal() { ++m_nModalDepth; }
    void EndModal() { --m_nModalDepth; }

  private:
    /// True while pWnd is a window of this backend: handlers may destroy windows midway.
    bool IsLive(const CWnd* pWnd) const;

    HeadlessDialogService m_dialogs;
    std::deque<int> m_answers;
    std::function<void(const MessageBoxRequest&)> m_boxObserver;
    std::deque<std::optional<std::string>> m_openNames;
    std::vector<MessageBoxRequest> m_shownBoxes;
    std::deque<std::function<void()>> m_posted;
    std::map<const CWnd*, HeadlessSurface> m_surfaces;
    std::vector<CWnd*> m_windows;
    std::map<std::string, int> m_settings;  // "Organisation/Application/Section/key" -> value
    std::string m_strSettingsPrefix;
    CMDIFrameWnd* m_pMainFrame = nullptr;
    HeadlessMainFramePeer* m_pMainPeer = nullptr;
    CWnd* m_pFocus = nullptr;
    bool m_bControlDown = false;
    int m_nModalDepth = 0;
    bool m_bQuit = false;
    int m_nExitCode = 0;
    HeadlessProgressService m_progress{*this};
    HeadlessFileWatchService m_fileWatch;
    HeadlessClipboardService m_clipboard;
    HeadlessPrintService m_print;
};
