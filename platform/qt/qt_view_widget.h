#pragma once
// A view: a QAbstractScrollArea whose viewport the layer's window paints, with the vertical
// scroll bar and the caret the layer keeps.

#include <map>
#include <memory>

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include "platform/wnd.h"

class QtBackend;
class QMdiSubWindow;

class QtViewWidget : public QAbstractScrollArea {
  public:
    QtViewWidget(CWnd& wnd, QtBackend& backend);

    /// Cuts the widget loose from the window the layer has destroyed; later events are dropped.
    void Detach();

    /// Schedules a paint of the layer's invalid area.
    void RenderInvalidArea();
    /// Shows the layer's scroll range and position without reporting them back.
    void RenderScrollBar();
    /// Redraws the caret where it was and where it is now, restarting the blink visible.
    void RenderCaret();
    /// Runs the layer's timer nID every nElapse milliseconds; 0 stops it.
    void RenderTimer(UINT nID, UINT nElapse);

  protected:
    bool event(QEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void OnScrollAction(int nAction);
    void OnSliderReleased();
    void ShowLayerScrollPos();
    void OnBlink();
    bool IsCaretDrawn() const;
    void DrawCaret(QPainter& painter) const;

    CWnd* m_pWnd;
    QtBackend& m_backend;
    QTimer m_blinkTimer;
    bool m_bBlinkOn = true;
    QRect m_rcCaret;  // where the caret is drawn while it is visible in this view
    int m_nWheelDelta = 0;
    std::map<UINT, std::unique_ptr<QTimer>> m_timers;
};

class QtWindowPeer : public IWindowPeer {
  public:
    /// Creates the view widget as the child window's one widget.
    QtWindowPeer(CWnd& wnd, QtBackend& backend, QMdiSubWindow& parent);
    ~QtWindowPeer() override;

    void InvalidateChanged() override;
    void ScrollBarChanged() override;
    void CaretChanged() override;
    void SetFocus() override;
    bool HasFocus() const override;
    void SetCapture(bool bOn) override;
    void TimerChanged(UINT nID, UINT nElapse) override;

    QtViewWidget* GetWidget() const { return m_pWidget; }

  private:
    QPointer<QtViewWidget> m_pWidget;
};
