#pragma once

#include "userdata/IAnrSupervisor.h"

namespace tobrins::analytics {

// The watchdog that reports the application as not responding when the main thread stalls. Until
// the diagnostics are built it records nothing and has no supervisor to pause; their issue gives
// it the real watchdog behind these members.
class AnrManager : public userdata::IAnrSupervisor {
public:
    // True when an ANR was recorded less than 3 seconds of real time ago.
    bool HadAnrRecently() const override { return false; }

    // Stops the watchdog's supervisor around known long work on the main thread (the saver's
    // writes), so that work is not reported; Resume starts it again. Both do nothing while the
    // watchdog is not running.
    void PauseANRSupervisor() override {}
    void ResumeANRSupervisor() override {}
};

}  // namespace tobrins::analytics
