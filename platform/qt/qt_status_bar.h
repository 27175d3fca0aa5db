#pragma once
// The status bar's panes: the message pane, then one fixed pane per indicator.

#include <QString>
#include <vector>

#include "platform/types.h"

class QLabel;
class QMainWindow;
class QStatusBar;

class QtStatusPanes {
  public:
    explicit QtStatusPanes(QMainWindow& window) : m_window(window) {}

    /// Builds the panes, replacing any there were: pane 0 stretches, every other pane is as
    /// wide as its indicator's string and starts with it as text.
    void Create(const std::vector<UINT>& indicators);
    /// Sets a pane's text; a pane that does not exist is ignored.
    void SetText(int nIndex, const QString& text);
    /// Shows each lock-key pane's text while its key is on, nothing otherwise.
    void RefreshLockKeys();
    /// The status bar, or null before Create.
    QStatusBar* GetBar() const { return m_pBar; }
    /// The text of a pane, or empty when it does not exist.
    QString GetText(int nIndex) const;

  private:
    QMainWindow& m_window;
    QStatusBar* m_pBar = nullptr;
    std::vector<QLabel*> m_panes;
    std::vector<UINT> m_indicators;
};
