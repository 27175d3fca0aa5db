#pragma once
// A headless host for one byte view: an application, a main frame with a message pane, and a
// child frame that holds the view, driven the way the program drives them.

#include <string>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/control_bars.h"
#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "view/byte_view.h"

class HostChildFrame : public CMDIChildWnd {
  public:
    int OnCreate() override;
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    CByteView m_wndView;
};

class HostMainFrame : public CMDIFrameWnd {
  public:
    int OnCreate() override;
    CStatusBar m_wndStatusBar;
};

class ViewHost {
  public:
    static constexpr int CX = HeadlessBackend::kCharWidth;
    static constexpr int CY = HeadlessBackend::kCharHeight;

    ViewHost();
    ~ViewHost();

    /// Opens path in a new child frame whose view is nRows rows high and wide enough for every
    /// numeric mode; the frame, or null when the file did not open.
    HostChildFrame* Open(const std::string& path, int nRows = 10, int cx = 800);
    /// Paints every invalid window and returns the view's surface.
    HeadlessSurface& Paint(CByteView& view);
    std::string MessagePane() const { return m_frame.m_wndStatusBar.GetPaneText(0); }

    HeadlessBackend m_backend;
    CWinApp m_app{m_backend};
    HostMainFrame m_frame;
};

/// The characters of a row as UTF-16 for comparison with FormatRow.
std::u16string RowOf(CByteView& view, std::uint64_t nRow);
/// text padded with blanks to nLength characters.
std::u16string Pad(std::u16string text, std::size_t nLength);
