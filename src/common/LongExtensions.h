#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace tobrins::common {

// A clock reading together with its offset from UTC, to the second.
struct DateTimeOffset {
    std::chrono::local_seconds DateTime{};
    std::chrono::seconds Offset{0};

    std::chrono::sys_seconds UtcDateTime() const {
        return std::chrono::sys_seconds(DateTime.time_since_epoch() - Offset);
    }

    friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DateTimeOffset& value) {
        return out << value.DateTime.time_since_epoch().count() << "s local, offset " << value.Offset.count()
                   << 's';
    }
};

// Unix seconds (the game clock's unit) as date values; local ones in the player's time zone
// (platform::time::TimeZone::Current()).
struct LongExtensions {
    // The moment with offset zero.
    static DateTimeOffset ToDateTimeOffset(std::int64_t seconds);
    // What the local clock shows at the moment.
    static std::chrono::local_seconds ToLocalDateTime(std::int64_t seconds);
    // What the local clock shows, with the local offset at the moment.
    static DateTimeOffset ToLocalDateTimeOffset(std::int64_t seconds);
};

}  // namespace tobrins::common
