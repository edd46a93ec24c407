#pragma once

#include "platform/time/WallClock.h"

namespace tobrins::platform::time {

// A wall clock that only moves when told to; for tests.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(TimePoint start = TimePoint{}) : now_(start) {}

    TimePoint UtcNow() const override { return now_; }

    void Set(TimePoint instant) { now_ = instant; }
    void Advance(TimePoint::duration by) { now_ += by; }

private:
    TimePoint now_;
};

}  // namespace tobrins::platform::time
