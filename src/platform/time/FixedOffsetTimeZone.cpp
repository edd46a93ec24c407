/*
 * Stores a fixed offset and, when no name is given, derives one from it.
 */
#include "platform/time/FixedOffsetTimeZone.h"

#include <fmt/format.h>

namespace tobrins::platform::time {

FixedOffsetTimeZone::FixedOffsetTimeZone(std::chrono::seconds offset, std::string name)
    : offset_(offset), name_(std::move(name)) {
    if (name_.empty()) {
        // The sign is printed separately, so the division works on the magnitude: -5400 seconds is
        // 90 minutes, giving "UTC-01:30".
        const auto magnitude = offset_ < std::chrono::seconds::zero() ? -offset_ : offset_;
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(magnitude).count();
        name_ = fmt::format("UTC{}{:02}:{:02}", offset_ < std::chrono::seconds::zero() ? '-' : '+',
                            minutes / 60, minutes % 60);
    }
}

}  // namespace tobrins::platform::time
