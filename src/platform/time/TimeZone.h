#pragma once

#include <chrono>
#include <string>

namespace tobrins::platform::time {

// The player's local time zone. Code reads it through Current() so tests can fix the zone.
class TimeZone {
public:
    using Instant = std::chrono::system_clock::time_point;
    using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

    virtual ~TimeZone() = default;

    virtual std::string Name() const = 0;
    // Local time minus UTC at the instant (daylight saving included).
    virtual std::chrono::seconds UtcOffset(Instant instant) const = 0;
    // The instant at which the local clock shows the given time. A time that occurs twice
    // (clocks turned back) gives the earlier instant; a time skipped by a change gives the
    // instant of the change.
    virtual Instant ToUtc(LocalTime local) const = 0;

    // What the local clock shows at the instant.
    LocalTime ToLocalTime(Instant instant) const;
    // The local midnight that began the instant's local day, as local time.
    std::chrono::local_days LocalMidnight(Instant instant) const;
    // The instant at which the instant's local day began; on a day whose midnight was skipped
    // this is the moment of the change.
    Instant StartOfLocalDay(Instant instant) const;

    // The zone the game reads. SetCurrent swaps it (tests); nullptr restores the system zone.
    // The caller keeps the zone alive while it is current.
    static const TimeZone& Current();
    static void SetCurrent(const TimeZone* zone);
};

}  // namespace tobrins::platform::time
