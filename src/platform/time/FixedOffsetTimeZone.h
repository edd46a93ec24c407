#pragma once

#include <string>

#include "platform/time/TimeZone.h"

namespace tobrins::platform::time {

// A zone with one offset all year round; for tests and for zones without daylight saving.
class FixedOffsetTimeZone final : public TimeZone {
public:
    // An empty name becomes "UTC+hh:mm" / "UTC-hh:mm".
    explicit FixedOffsetTimeZone(std::chrono::seconds offset, std::string name = {});

    std::string Name() const override { return name_; }
    std::chrono::seconds UtcOffset(Instant) const override { return offset_; }
    Instant ToUtc(LocalTime local) const override { return Instant(local.time_since_epoch() - offset_); }

private:
    std::chrono::seconds offset_;
    std::string name_;
};

}  // namespace tobrins::platform::time
