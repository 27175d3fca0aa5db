#pragma once
// The headless progress indication: records what was shown and presses Cancel when a test says.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/progress.h"

class HeadlessBackend;

/// One indication as it was shown, kept after it closed.
struct ShownProgress {
    std::string strText;
    std::uint64_t nDone = 0;
    std::uint64_t nTotal = 0;
    int nUpdates = 0;  // SetProgress calls it received
    bool bCancelled = false;
    bool bOpen = true;
};

/// The clock is real time unless a test sets its own; events are the backend's paints.
class HeadlessProgressService : public IProgressService {
  public:
    explicit HeadlessProgressService(HeadlessBackend& backend) : m_backend(backend) {}

    std::unique_ptr<IProgressIndicator> Show(const std::string& strText) override;
    void ProcessEvents() override;
    Clock::time_point Now() const override;

    // Scripting, for tests.
    /// The next indication shown is cancelled once it has received nUpdates updates (0: as soon
    /// as it appears).
    void CancelNextAfter(int nUpdates) { m_nCancelAfter = nUpdates; }
    /// The person presses Cancel on the indication shown now, if one is.
    void PressCancel();
    /// Replaces the real clock (null: back to real time).
    void SetClock(std::function<Clock::time_point()> fnNow) { m_fnNow = std::move(fnNow); }

    // Inspection, for tests.
    const std::vector<ShownProgress>& GetShown() const { return m_shown; }
    int GetEventPasses() const { return m_nEventPasses; }

    // Used by the indication.
    ShownProgress& Record(std::size_t nIndex) { return m_shown[nIndex]; }
    void Closed(std::size_t nIndex);

  private:
    HeadlessBackend& m_backend;
    std::vector<ShownProgress> m_shown;
    std::optional<int> m_nCancelAfter;
    std::function<Clock::time_point()> m_fnNow;
    int m_nEventPasses = 0;
};
