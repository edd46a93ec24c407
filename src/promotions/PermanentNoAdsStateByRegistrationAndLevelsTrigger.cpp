/*
 * Tests a promotion's parameters against the no-ads state, level and registration date captured in
 * the trigger, plus the current server time.
 */
#include "promotions/PermanentNoAdsStateByRegistrationAndLevelsTrigger.h"

#include "common/ServerTime.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PermanentNoAdsStateByRegistrationAndLevelsTrigger::IsTriggered(
    const PromotionParametersConfig& config) const {
    return config.PermanentNoAdsState == permanentNoAdsState_ &&
           config.LevelRange().InRange(static_cast<double>(level_)) &&
           config.TimeSinceRegistrationRange(registrationDate_)
               .InRange(static_cast<double>(common::ServerTime::CurrentUtc()));
}

}  // namespace tobrins::promotions
