#include "userdata/GiftData.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <chrono>

#include "platform/time/TimeZone.h"
#include "userdata/SaturatingAdd.h"

namespace tobrins::userdata {

namespace {

// Bounds within which the local-time arithmetic stays inside the clock's range; a gift that would
// end beyond them ends there, which for a player is never.
constexpr std::int64_t MaxEndInDays = 36'500;
constexpr std::int64_t MaxTimestamp = 4'102'444'800;  // 2100-01-01

}  // namespace

std::int64_t GiftData::EndPromotionTimestampCalculated(const config::GiftConfig& config) const {
    if (config.TimerDuration > 0) {
        return SaturatingAdd(StartTimestamp, config.TimerDuration);
    }
    if (config.EndInDayN < 1) {
        return 0;
    }
    using platform::time::TimeZone;
    const TimeZone& zone = TimeZone::Current();
    const std::int64_t start = std::clamp(StartTimestamp, -MaxTimestamp, MaxTimestamp);
    const std::int64_t days = std::min(config.EndInDayN, MaxEndInDays);
    const std::chrono::local_days endDay =
        zone.LocalMidnight(TimeZone::Instant(std::chrono::seconds(start))) + std::chrono::days(days);
    const TimeZone::Instant end = zone.ToUtc(TimeZone::LocalTime(endDay));
    return std::chrono::floor<std::chrono::seconds>(end.time_since_epoch()).count();
}

GiftOfferData GiftData::ToHudEntity(const config::GiftConfig& config) const {
    GiftOfferData entity;
    entity.Id = IdOrEmpty();
    entity.EndPromotionTimestamp =
        State == GiftState::ReadyForIssue ? 0 : EndPromotionTimestampCalculated(config);
    return entity;
}

const std::string& GiftData::IdOrEmpty() const {
    static const std::string empty;
    return Id ? *Id : empty;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::GiftData)
