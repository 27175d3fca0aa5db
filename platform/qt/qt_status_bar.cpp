/*
 * The panes of the main window's status bar are built from a list of indicator ids. Pane 0 is a
 * stretching message pane, and every later pane is a fixed, sunken label sized to its indicator's
 * string. m_panes and m_indicators run in parallel, so RefreshLockKeys can look up the id of each
 * pane and show the caps, num or scroll text only while that key is on. SetText and GetText
 * address panes by index and ignore ones that do not exist.
 */
#include "platform/qt/qt_status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <optional>

#include "platform/afx_ids.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_lock_keys.h"
#include "platform/resources.h"

namespace {

constexpr int kPaneMargin = 3;

std::optional<LockKey> LockKeyOf(UINT nIndicator) {
    switch (nIndicator) {
        case ID_INDICATOR_CAPS:
            return LockKey::Caps;
        case ID_INDICATOR_NUM:
            return LockKey::Num;
        case ID_INDICATOR_SCRL:
            return LockKey::Scroll;
        default:
            return std::nullopt;
    }
}

QLabel* MakeIndicatorPane(QStatusBar& bar, UINT nIndicator) {
    const QString text = ToQString(LoadResString(nIndicator));
    auto* pPane = new QLabel(text, &bar);
    pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pPane->setAlignment(Qt::AlignCenter);
    pPane->setMargin(kPaneMargin);
    const int nTextWidth = QFontMetrics(bar.font()).horizontalAdvance(text);
    // Text plus frame and margin on each side; 30 pixels of text with a 2-pixel frame gives 30 + 2
    // × (2 + 3) = 40.
    pPane->setMinimumWidth(nTextWidth + 2 * (pPane->frameWidth() + kPaneMargin));
    return pPane;
}

}  // namespace

void QtStatusPanes::Create(const std::vector<UINT>& indicators) {
    // QMainWindow::statusBar creates the bar on first call; later calls of Create reuse it.
    if (m_pBar == nullptr)
        m_pBar = m_window.statusBar();
    for (QLabel* pPane : m_panes)
        delete pPane;
    m_panes.clear();
    m_indicators = indicators;
    for (size_t i = 0; i < indicators.size(); ++i) {
        if (i == 0) {
            auto* pMessage = new QLabel(m_pBar);
            pMessage->setMargin(kPaneMargin);
            // Stretch 1 lets the message pane take the width that the permanent panes on the right
            // leave free.
            m_pBar->addWidget(pMessage, 1);
            m_panes.push_back(pMessage);
            continue;
        }
        QLabel* pPane = MakeIndicatorPane(*m_pBar, indicators[i]);
        m_pBar->addPermanentWidget(pPane);
        m_panes.push_back(pPane);
    }
    RefreshLockKeys();
}

void QtStatusPanes::SetText(int nIndex, const QString& text) {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return;
    m_panes[static_cast<size_t>(nIndex)]->setText(text);
}

QString QtStatusPanes::GetText(int nIndex) const {
    if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size()))
        return {};
    return m_panes[static_cast<size_t>(nIndex)]->text();
}

void QtStatusPanes::RefreshLockKeys() {
    // Starts at 1 to skip the message pane; panes whose indicator is not a lock key keep their
    // text.
    for (size_t i = 1; i < m_panes.size(); ++i) {
        const std::optional<LockKey> key = LockKeyOf(m_indicators[i]);
        if (!key)
            continue;
        const QString text =
            IsLockKeyOn(*key) ? ToQString(LoadResString(m_indicators[i])) : QString();
        // Comparing first avoids a repaint on each refresh when nothing changed.
        if (m_panes[i]->text() != text)
            m_panes[i]->setText(text);
    }
}
