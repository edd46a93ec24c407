/*
 * Tests a promotion's level range and registration window against the trigger's player.
 */
#include "promotions/PromotionByRegistrationAndLevelsTrigger.h"

#include "common/ServerTime.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionByRegistrationAndLevelsTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    // Ranges count levels from 1, so a stored index of 4 is tested as level 5.
    return config.LevelRange().InRange(static_cast<double>(level_ + 1)) &&
           config.TimeSinceRegistrationRange(registrationDate_)
               .InRange(static_cast<double>(common::ServerTime::CurrentUtc()));
}

}  // namespace tobrins::promotions
