// The view's vertical scroll bar: the layer's range and position shown, the user's actions
// reported as the layer's scroll codes.

#include <QScrollBar>
#include <QSignalBlocker>
#include <array>
#include <utility>

#include "platform/afx_ids.h"
#include "platform/qt/qt_view_widget.h"

namespace {

const std::array<std::pair<int, UINT>, 7> kScrollCodes{{
    {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
    {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
    {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
    {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
    {QAbstractSlider::SliderToMinimum, SB_TOP},
    {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
    {QAbstractSlider::SliderMove, SB_THUMBTRACK},
}};

}  // namespace

void QtViewWidget::RenderScrollBar() {
    if (m_pWnd == nullptr)
        return;
    int nMin = 0;
    int nMax = 0;
    m_pWnd->GetScrollRange(SB_VERT, &nMin, &nMax);
    QScrollBar* pBar = verticalScrollBar();
    const QSignalBlocker blocker(pBar);
    pBar->setRange(nMin, nMax);
    pBar->setValue(m_pWnd->GetScrollPos(SB_VERT));
}

void QtViewWidget::ShowLayerScrollPos() {
    // Qt lets an action's handler set the slider where it belongs; the layer says where.
    if (m_pWnd != nullptr)
        verticalScrollBar()->setSliderPosition(m_pWnd->GetScrollPos(SB_VERT));
}

void QtViewWidget::OnScrollAction(int nAction) {
    if (m_pWnd == nullptr)
        return;
    for (const auto& [nSliderAction, nCode] : kScrollCodes) {
        if (nSliderAction != nAction)
            continue;
        const int nPos = verticalScrollBar()->sliderPosition();
        m_pWnd->OnVScroll(nCode, nCode == SB_THUMBTRACK ? static_cast<UINT>(nPos) : 0);
        ShowLayerScrollPos();
        return;
    }
}

void QtViewWidget::OnSliderReleased() {
    if (m_pWnd == nullptr)
        return;
    m_pWnd->OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(verticalScrollBar()->sliderPosition()));
    ShowLayerScrollPos();
}
