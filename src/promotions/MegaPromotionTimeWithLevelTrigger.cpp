/*
 * Tests one config against the stored level and the current server time.
 */
#include "promotions/MegaPromotionTimeWithLevelTrigger.h"

#include "common/ServerTime.h"
#include "promotions/MegaPromotionConfig.h"

namespace tobrins::promotions {

bool MegaPromotionTimeWithLevelTrigger::IsTriggered(const MegaPromotionConfig& config) const {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // Level index 4 meets a StartLevel of 5; `now` equal to EndTimestamp fails.
    return level_ + 1 >= config.StartLevel && config.StartTimestamp <= now && now < config.EndTimestamp;
}

}  // namespace tobrins::promotions
