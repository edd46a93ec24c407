/*
 * Tells whether a gift's time is over by comparing its computed end with the server clock.
 */
#include "userdata/GiftDataExtensions.h"

#include "common/ServerTime.h"

namespace tobrins::userdata {

bool GiftDataExtensions::IsTimeEnded(const GiftData& gift, const config::GiftConfigs& configs) {
    const auto config = configs.find(gift.IdOrEmpty());
    if (!gift.Id || config == configs.end()) {
        return true;
    }
    // The comparison is strict: a gift ending at 1000 is still running at 1000 and has ended at
    // 1001.
    return gift.EndPromotionTimestampCalculated(config->second) < common::ServerTime::CurrentUtc();
}

}  // namespace tobrins::userdata
