#pragma once

#include "platform/time/WallClock.h"

namespace tobrins::platform::time {

// The device's own UTC clock.
class SystemWallClock final : public WallClock {
public:
    TimePoint UtcNow() const override;
};

}  // namespace tobrins::platform::time
