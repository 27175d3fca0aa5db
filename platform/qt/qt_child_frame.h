#pragma once
// A child frame: a QMdiSubWindow whose one widget is the frame's view.

#include <QMdiSubWindow>
#include <QPointer>

#include "platform/frame.h"

class QMdiArea;

class QtChildWindow : public QMdiSubWindow {
  public:
    explicit QtChildWindow(CMDIChildWnd& frame);

    /// Cuts the window loose from the frame the layer has destroyed; later events are dropped.
    void Detach() { m_pFrame = nullptr; }
    /// The frame, or null once detached.
    CMDIChildWnd* GetFrame() const { return m_pFrame; }

  protected:
    void closeEvent(QCloseEvent* pEvent) override;

  private:
    CMDIChildWnd* m_pFrame;
};

class QtChildFramePeer : public IChildFramePeer {
  public:
    /// Adds a hidden subwindow to the area; the first Activate shows it.
    QtChildFramePeer(CMDIChildWnd& frame, QMdiArea& area);
    ~QtChildFramePeer() override;

    void SetWindowText(const std::string& text) override;
    void Activate() override;
    bool IsZoomed() const override;

    QtChildWindow* GetWindow() const { return m_pWindow; }

  private:
    void ShowFirstTime();

    QPointer<QtChildWindow> m_pWindow;
    QPointer<QMdiArea> m_pArea;
};
