/*
 * Joins a level gate with a half-open time window, read against the server clock on each call.
 */
#include "promotions/PromotionLevelWithTimeTrigger.h"

#include "common/ServerTime.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionLevelWithTimeTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // The stored level is 0-based, so index 9 passes a LevelToActivate of 10; at EndTimestamp
    // itself the window is closed.
    return level_ + 1 >= config.LevelToActivate && config.StartTimestamp > 0 &&
           config.StartTimestamp <= now && now < config.EndTimestamp;
}

}  // namespace tobrins::promotions
