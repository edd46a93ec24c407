#pragma once

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// Counts a value from a start to an end in even steps over a short time, for animated counters
// (the gems display counts to a new amount this way). One incrementer serves one animation; starting
// it again counts on from the current value.
class TimedValueIncrementer {
public:
    static constexpr int kStepForSecond = 20;

    // A delay that is not positive means none; a duration that is not positive means one second.
    void Initialize(const platform::numeric::BigInteger& start, const platform::numeric::BigInteger& end,
                    float secondsDuration, float secondsDelay);

    // Waits the delay in game time, then steps Current towards the end and ends exactly on it. A
    // duration too short for one step (under 1/20 s) jumps to the end at once. The incrementer must
    // outlive the task.
    platform::task::Task<> Start();

    const platform::reactive::ReadOnlyReactiveProperty<platform::numeric::BigInteger>& Current() const {
        return current_;
    }

private:
    platform::reactive::ReactiveProperty<platform::numeric::BigInteger> current_{
        platform::numeric::BigInteger(0)};
    platform::numeric::BigInteger end_;
    float delay_ = 0.0f;
    float duration_ = 1.0f;
};

}  // namespace tobrins::common
