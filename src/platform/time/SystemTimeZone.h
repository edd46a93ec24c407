#pragma once

#include <string>
#include <string_view>

#include "platform/time/TimeZone.h"

namespace date {
class time_zone;
}

namespace tobrins::platform::time {

// A zone of the system's time-zone database. An unknown zone is logged and UTC is used instead,
// so a broken setting never stops the game.
class SystemTimeZone final : public TimeZone {
public:
    // The device's zone: the TZ environment variable when set, else /etc/localtime.
    SystemTimeZone();
    // A named zone of the database, e.g. "Europe/Berlin".
    explicit SystemTimeZone(std::string_view name);

    std::string Name() const override;
    std::chrono::seconds UtcOffset(Instant instant) const override;
    Instant ToUtc(LocalTime local) const override;

    // False when the requested zone was unknown and UTC stands in for it.
    bool IsResolved() const { return resolved_; }

private:
    void Resolve(std::string_view name);

    const date::time_zone* zone_ = nullptr;
    bool resolved_ = false;
};

}  // namespace tobrins::platform::time
