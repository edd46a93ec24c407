/*
 * Joins the base rule with the subscription check: a config with SubscriptionState false matches
 * only while the subscription is inactive.
 */
#include "promotions/AllNoAdsStateByRegistrationAndLevels.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool AllNoAdsStateByRegistrationAndLevels::IsTriggered(const PromotionParametersConfig& config) const {
    return PermanentNoAdsStateByRegistrationAndLevelsTrigger::IsTriggered(config) &&
           config.SubscriptionState == vipSubscription_.ReadOnly().IsActive();
}

}  // namespace tobrins::promotions
