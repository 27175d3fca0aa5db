#pragma once
// The window base of the program's views.
//
// State that every backend needs (client size, scroll bar, invalid area, capture) is kept here,
// once; a backend peer is only told to render it, and feeds input back through the Dispatch
// functions. A window without a peer (before Create, after destruction) keeps its state and
// renders nothing.

#include <map>
#include <memory>

#include "platform/cmd_target.h"
#include "platform/dc.h"
#include "platform/types.h"

class CWnd;
class CMDIChildWnd;

/// What a backend implements for one child window (a view).
class IWindowPeer {
  public:
    virtual ~IWindowPeer() = default;
    /// The invalid area of the window grew; a paint should follow when the loop is idle.
    virtual void InvalidateChanged() = 0;
    /// The scroll bar's range or position changed and should be redrawn.
    virtual void ScrollBarChanged() = 0;
    /// The caret of this window moved, appeared or disappeared.
    virtual void CaretChanged() = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void SetCapture(bool bOn) = 0;
    /// Timer nID of this window starts firing every nElapse milliseconds (0: it stops).
    virtual void TimerChanged(UINT nID, UINT nElapse) = 0;
};

class CWnd : public CCmdTarget {
  public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// Creates the window inside the child frame; the frame's layout then gives it the whole
    /// client area. Returns false when the backend cannot create it or it exists already.
    bool Create(CMDIChildWnd* pParent, UINT nID);
    /// Destroys the window: OnDestroy runs, the caret goes if this window owns it, the peer goes.
    void DestroyWindow();
    bool IsWindowCreated() const { return m_pPeer != nullptr; }
    CMDIChildWnd* GetParentFrame() const { return m_pParent; }

    // Invalidation.
    /// Marks the whole client area for repainting, erasing its background first if bErase.
    void Invalidate(bool bErase = true);
    /// Marks a rectangle (the whole client area when null) for repainting.
    void InvalidateRect(const CRect* pRect, bool bErase);
    /// The bounding box of the area waiting to be painted (empty when none).
    const CRect& GetInvalidRect() const { return m_rcInvalid; }
    bool IsErasePending() const { return m_bErasePending; }
    /// Whether the next paint erases first: an erase was asked for, or nothing was invalidated
    /// (the system exposed the area on its own).
    bool IsEraseDue() const { return m_bErasePending || m_rcInvalid.IsRectEmpty(); }

    // Size.
    CRect GetClientRect() const { return {0, 0, m_sizeClient.cx, m_sizeClient.cy}; }

    // The vertical scroll bar.
    void SetScrollRange(int nBar, int nMin, int nMax, bool bRedraw);
    /// Sets the thumb position; returns the previous one.
    int SetScrollPos(int nBar, int nPos, bool bRedraw);
    int GetScrollPos(int nBar) const;
    void GetScrollRange(int nBar, int* pMin, int* pMax) const;

    // The caret: one for the whole program, owned by the window that created it last. Each
    // call reports success; Show and Hide are counted, a new caret starts hidden once.
    bool CreateSolidCaret(int nWidth, int nHeight);
    static bool SetCaretPos(CPoint pt);
    bool ShowCaret();
    bool HideCaret();
    /// Removes the caret, telling its owner's peer; does nothing when there is none.
    static void DestroyCaret();

    // Focus and capture.
    void SetFocus();
    bool HasFocus() const;
    void SetCapture();
    static void ReleaseCapture();
    static CWnd* GetCapture();

    // Timers: each fires OnTimer(nIDEvent) every nElapse milliseconds until killed.
    /// Starts timer nIDEvent, or changes its interval when it runs already.
    void SetTimer(UINT nIDEvent, UINT nElapse);
    /// Stops timer nIDEvent; does nothing when it is not running.
    void KillTimer(UINT nIDEvent);
    /// The running timers and their intervals.
    const std::map<UINT, UINT>& GetTimers() const { return m_timers; }

    // Handlers; the defaults do what the platform does by default.
    virtual void OnPaint(CDC& dc);
    /// Returns true when it erased the background.
    virtual bool OnEraseBkgnd(CDC& dc);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnVScroll(UINT nSBCode, UINT nPos);
    virtual void OnMouseWheel(int nNotches);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    /// A typed character, as a Unicode code point.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    /// The second press of a double click, which arrives instead of a second OnLButtonDown.
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnTimer(UINT nIDEvent);
    virtual void OnDestroy();

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    // Entry points for backends.
    /// Delivers a paint through dc, whose clip box the backend has set to its update area:
    /// erases first when an erase was asked for, or when nothing was invalidated (the system
    /// exposed the area), then paints; the invalid area is empty afterwards.
    void DispatchPaint(CDC& dc);
    void DispatchSize(int cx, int cy);
    IWindowPeer* GetPeer() const { return m_pPeer.get(); }

  private:
    std::unique_ptr<IWindowPeer> m_pPeer;
    CMDIChildWnd* m_pParent = nullptr;
    CSize m_sizeClient;
    CRect m_rcInvalid;
    bool m_bErasePending = false;
    int m_nScrollMin = 0;
    int m_nScrollMax = 100;
    int m_nScrollPos = 0;
    std::map<UINT, UINT> m_timers;
};

/// The one caret of the program, as the backends draw it.
struct CaretState {
    CWnd* pOwner = nullptr;
    CSize size;
    CPoint pos;
    int nHideCount = 0;
    bool IsVisible() const { return pOwner != nullptr && nHideCount == 0; }
};
const CaretState& GetCaretState();
