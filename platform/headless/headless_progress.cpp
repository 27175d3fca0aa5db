/*
 * Each Show appends a ShownProgress record and begins a backend modal state. The returned
 * indicator reads and writes that record by index. Its destructor marks the record closed and ends
 * the modal state, so every Show pairs with one EndModal. A count queued with CancelNextAfter is
 * consumed by the next Show only. Records stay in the list after closing, so tests can read them.
 */
#include "platform/headless/headless_progress.h"

#include "platform/headless/headless_backend.h"

namespace {

class HeadlessProgressIndicator : public IProgressIndicator {
  public:
    HeadlessProgressIndicator(HeadlessProgressService& service, std::size_t nIndex,
                              std::optional<int> nCancelAfter)
        : m_service(service), m_nIndex(nIndex), m_nCancelAfter(nCancelAfter) {
        // Checked at construction so that a count of 0 cancels before any update arrives.
        CancelWhenDue();
    }
    ~HeadlessProgressIndicator() override { m_service.Closed(m_nIndex); }
    HeadlessProgressIndicator(const HeadlessProgressIndicator&) = delete;
    HeadlessProgressIndicator& operator=(const HeadlessProgressIndicator&) = delete;

    void SetProgress(std::uint64_t nDone, std::uint64_t nTotal) override {
        ShownProgress& shown = m_service.Record(m_nIndex);
        shown.nDone = nDone;
        shown.nTotal = nTotal;
        ++shown.nUpdates;
        CancelWhenDue();
    }
    bool IsCancelled() const override { return m_service.Record(m_nIndex).bCancelled; }

  private:
    void CancelWhenDue() {
        ShownProgress& shown = m_service.Record(m_nIndex);
        if (m_nCancelAfter && shown.nUpdates >= *m_nCancelAfter)
            shown.bCancelled = true;
    }

    HeadlessProgressService& m_service;
    std::size_t m_nIndex;
    std::optional<int> m_nCancelAfter;
};

}  // namespace

std::unique_ptr<IProgressIndicator> HeadlessProgressService::Show(const std::string& strText) {
    m_shown.push_back(ShownProgress{strText});
    m_backend.BeginModal();
    // Copy, then reset, so that the queued count applies to this indication and not the one after.
    const std::optional<int> nCancelAfter = m_nCancelAfter;
    m_nCancelAfter.reset();
    return std::make_unique<HeadlessProgressIndicator>(*this, m_shown.size() - 1, nCancelAfter);
}

void HeadlessProgressService::ProcessEvents() {
    ++m_nEventPasses;
    m_backend.PaintAll();
}

IProgressService::Clock::time_point HeadlessProgressService::Now() const {
    return m_fnNow ? m_fnNow() : Clock::now();
}

void HeadlessProgressService::PressCancel() {
    // Only the newest record is pressed, and only while it is open; a closed one keeps its state.
    if (!m_shown.empty() && m_shown.back().bOpen)
        m_shown.back().bCancelled = true;
}

void HeadlessProgressService::Closed(std::size_t nIndex) {
    m_shown[nIndex].bOpen = false;
    m_backend.EndModal();
}
