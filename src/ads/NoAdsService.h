#pragma once

#include <chrono>
#include <cstdint>

#include "ads/INoAdsService.h"
#include "platform/time/TimeZone.h"

namespace tobrins::ads {

// The no-ads state of the player, as far as the saved records need it.
class NoAdsService : public INoAdsService {
public:
    // A purchase of permanent no-ads is stored as this end time: 1 January 2040, 00:00 on the
    // device's clock, so every stored end time at or beyond it means "for good".
    static std::int64_t PermanentNoAdsEndTime() {
        using namespace std::chrono;
        const local_days localMidnight{year{2040} / January / 1};
        const auto instant = platform::time::TimeZone::Current().ToUtc(localMidnight);
        return duration_cast<seconds>(instant.time_since_epoch()).count();
    }
};

}  // namespace tobrins::ads
