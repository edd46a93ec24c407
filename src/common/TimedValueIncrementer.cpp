#include "common/TimedValueIncrementer.h"

#include <cmath>
#include <limits>

#include "platform/task/Waits.h"

namespace tobrins::common {

namespace {

using platform::numeric::BigInteger;

// Waits counted in whole milliseconds of game time, the fraction dropped. A float of 0.05 s is
// 0.049999997 s: the small allowance keeps such a step at the 50 ms it stands for instead of 49.
platform::task::Task<> IncrementerWaitMilliseconds(float seconds) {
    const double milliseconds = std::floor(static_cast<double>(seconds) * 1000.0 + 1e-3);
    return platform::task::Delay(milliseconds / 1000.0, platform::task::DelayType::DeltaTime);
}

int IncrementerStepsFor(float duration) {
    const float steps = duration * static_cast<float>(TimedValueIncrementer::kStepForSecond);
    if (!std::isfinite(steps) || steps >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(steps);
}

}  // namespace

void TimedValueIncrementer::Initialize(const BigInteger& start, const BigInteger& end, float secondsDuration,
                                       float secondsDelay) {
    end_ = end;
    current_.SetValue(start);
    delay_ = secondsDelay > 0.0f ? secondsDelay : 0.0f;
    duration_ = secondsDuration > 0.0f ? secondsDuration : 1.0f;
}

platform::task::Task<> TimedValueIncrementer::Start() {
    co_await IncrementerWaitMilliseconds(delay_);
    const int steps = IncrementerStepsFor(duration_);
    if (steps > 0) {
        const float stepTime = duration_ / static_cast<float>(steps);
        const BigInteger stepValue = (end_ - current_.Value()) / BigInteger(steps);
        for (int step = 1; step < steps; ++step) {
            current_.SetValue(current_.Value() + stepValue);
            co_await IncrementerWaitMilliseconds(stepTime);
        }
    }
    current_.SetValue(end_);
}

}  // namespace tobrins::common
