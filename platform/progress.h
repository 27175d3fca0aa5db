#pragma once
// Long work on the user-interface thread: a modal progress indication with Cancel, shown only
// once the work has taken half a second, with the windows repainting meanwhile.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

/// One shown indication: its text, a bar and a Cancel button. Destroying it closes it.
class IProgressIndicator {
  public:
    virtual ~IProgressIndicator() = default;
    /// Moves the bar to nDone of nTotal (nTotal 0: nothing known yet, the bar stays empty).
    virtual void SetProgress(std::uint64_t nDone, std::uint64_t nTotal) = 0;
    /// True once the person pressed Cancel or Escape.
    virtual bool IsCancelled() const = 0;
};

/// The backend's side of progress: showing an indication and letting the system breathe.
class IProgressService {
  public:
    using Clock = std::chrono::steady_clock;

    virtual ~IProgressService() = default;
    /// Shows a modal indication with the text, a bar and Cancel (Escape cancels too); the
    /// backend reports a modal window active while it is up.
    virtual std::unique_ptr<IProgressIndicator> Show(const std::string& strText) = 0;
    /// Lets the system repaint windows (and, while an indication is up, deliver input to it);
    /// before one is up no input is delivered, so nobody re-enters the program mid-work.
    virtual void ProcessEvents() = 0;
    /// The time the half-second and the event throttle are measured on.
    virtual Clock::time_point Now() const = 0;
};

/// Long work on the user-interface thread: shows the indication once the work has taken half a
/// second, keeps the windows repainting, and tells the work when the user cancelled.
///
/// The timing lives here, not in a backend, so that both backends behave alike: nothing is shown
/// for work shorter than SHOW_AFTER, and the system gets the thread back at most once every
/// EVENTS_EVERY however often the work reports.
class CProgressScope {
  public:
    static constexpr std::chrono::milliseconds SHOW_AFTER{500};
    static constexpr std::chrono::milliseconds EVENTS_EVERY{30};

    /// Starts the clock; nothing is shown yet. Needs the application object.
    explicit CProgressScope(std::string strText);
    /// Closes the indication, if one was shown.
    ~CProgressScope();
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;

    /// Reports nDone of nTotal; shows the indication when due and lets events through at most
    /// every EVENTS_EVERY. Cheap enough to call thousands of times a second; false once
    /// cancelled (and from then on).
    bool Step(std::uint64_t nDone, std::uint64_t nTotal);
    /// True once the person cancelled.
    bool IsCancelled() const { return m_bCancelled; }
    /// True while the indication is shown.
    bool IsShown() const { return m_pIndicator != nullptr; }

  private:
    IProgressService& m_service;
    std::string m_strText;
    IProgressService::Clock::time_point m_tStart;
    IProgressService::Clock::time_point m_tLastEvents;
    std::unique_ptr<IProgressIndicator> m_pIndicator;
    bool m_bCancelled = false;
};
