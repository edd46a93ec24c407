#pragma once

namespace tobrins::analytics {

// The watchdog that reports the application as not responding when the main thread stalls. Until
// the diagnostics are built it records nothing and has no supervisor to pause; their issue gives
// it the real watchdog behind these members.
class AnrManager {
public:
    virtual ~AnrManager() = default;

    // True when an ANR was recorded less than 3 seconds of real time ago.
    virtual bool HadAnrRecently() const { return false; }

    // Stops the watchdog's supervisor around known long work on the main thread (the saver's
    // writes), so that work is not reported; Resume starts it again. Both do nothing while the
    // watchdog is not running.
    virtual void PauseANRSupervisor() {}
    virtual void ResumeANRSupervisor() {}
};

}  // namespace tobrins::analytics
