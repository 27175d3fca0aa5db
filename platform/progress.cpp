/*
 * Throttles long work's progress reports: each Step compares the service clock with the start and
 * the last event pass, shows the indicator once it is due, and lets events through.
 */
#include "platform/progress.h"

#include "platform/app.h"

CProgressScope::CProgressScope(std::string strText)
    : m_service(AfxGetBackend().GetProgressService()),
      m_strText(std::move(strText)),
      m_tStart(m_service.Now()),
      m_tLastEvents(m_tStart) {}

CProgressScope::~CProgressScope() {
    m_pIndicator.reset();
}

bool CProgressScope::Step(std::uint64_t nDone, std::uint64_t nTotal) {
    if (m_bCancelled)
        return false;
    const IProgressService::Clock::time_point tNow = m_service.Now();
    const bool bShowDue = m_pIndicator == nullptr && tNow - m_tStart >= SHOW_AFTER;
    // A Step 10 ms after the last pass returns true without calling the service at all, unless the
    // indication has just become due.
    if (!bShowDue && tNow - m_tLastEvents < EVENTS_EVERY)
        return true;
    m_tLastEvents = tNow;
    if (bShowDue)
        m_pIndicator = m_service.Show(m_strText);
    if (m_pIndicator != nullptr)
        m_pIndicator->SetProgress(nDone, nTotal);
    m_service.ProcessEvents();
    if (m_pIndicator != nullptr && m_pIndicator->IsCancelled())
        m_bCancelled = true;
    return !m_bCancelled;
}
