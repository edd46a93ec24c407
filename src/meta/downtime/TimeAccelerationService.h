#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::downtime {

// Accelerated time (time potions and the like): each AccelerateTime pushes its seconds on the
// stream, and the timers of the field take them as time passed.
//
// Declared here with what the field's spawners read; the items that accelerate time come with the
// meta services.
class TimeAccelerationService {
public:
    TimeAccelerationService() = default;
    virtual ~TimeAccelerationService() = default;
    TimeAccelerationService(const TimeAccelerationService&) = delete;
    TimeAccelerationService& operator=(const TimeAccelerationService&) = delete;

    virtual platform::reactive::Observable<std::int64_t> AccelerationStream() const { return acceleration_; }
    virtual void AccelerateTime(std::int64_t seconds) { acceleration_.OnNext(seconds); }

private:
    platform::reactive::Subject<std::int64_t> acceleration_;
};

}  // namespace tobrins::meta::downtime
