#pragma once
// The progress indication on Qt: a window-modal QProgressDialog over the main window.

#include <functional>

#include "platform/progress.h"

class QWidget;

class QtProgressService : public IProgressService {
  public:
    /// fnParent gives the window the indication is modal over (null: none).
    explicit QtProgressService(std::function<QWidget*()> fnParent)
        : m_fnParent(std::move(fnParent)) {}

    std::unique_ptr<IProgressIndicator> Show(const std::string& strText) override;
    void ProcessEvents() override;
    Clock::time_point Now() const override { return Clock::now(); }

    // Used by the indication.
    void Opened() { ++m_nOpen; }
    void Closed() { --m_nOpen; }

  private:
    std::function<QWidget*()> m_fnParent;
    int m_nOpen = 0;  // indications shown and not yet closed
};
