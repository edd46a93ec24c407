#pragma once

#include <cstdint>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::meta::downtime {

// Time granted at once (a time potion, a wheel slot, a mail or mini-game prize): AccelerateTime
// hands the seconds, unchecked, to every consumer of the stream (mining, the shafts, the free-worker
// spawner), synchronously and in subscription order, and they advance by that much. It keeps
// nothing between grants.
class TimeAccelerationService {
public:
    TimeAccelerationService() = default;
    virtual ~TimeAccelerationService() = default;
    TimeAccelerationService(const TimeAccelerationService&) = delete;
    TimeAccelerationService& operator=(const TimeAccelerationService&) = delete;

    virtual platform::reactive::Observable<std::int64_t> AccelerationStream() const { return acceleration_; }
    virtual void AccelerateTime(std::int64_t acceleratedTime) { acceleration_.OnNext(acceleratedTime); }

private:
    platform::reactive::Subject<std::int64_t> acceleration_;
};

}  // namespace tobrins::meta::downtime
