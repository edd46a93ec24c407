/*
 * Counts boost time down and reports when the boost switches.
 */
#include "vudovorav/BoostTimer.h"

#include <cmath>

namespace tobrins::vudovorav {

void BoostTimer::Add(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        remaining_ += seconds;
    }
}

bool BoostTimer::Tick(float deltaSeconds) {
    if (remaining_ <= 0.0f) {
        return false;
    }
    remaining_ -= deltaSeconds;
    return Refresh();
}

bool BoostTimer::Stop() {
    remaining_ = 0.0f;
    return Refresh();
}

// After Add(1), Tick(0.5) returns true, Tick(0.25) false, and another Tick(0.25) reaches 0 and
// returns true again.
bool BoostTimer::Refresh() {
    const bool active = remaining_ > 0.0f;
    if (active == active_) {
        return false;
    }
    active_ = active;
    return true;
}

}  // namespace tobrins::vudovorav
