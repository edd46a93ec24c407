#pragma once

#include <cstdint>
#include <string>

#include "promotions/PermanentNoAdsStateByRegistrationAndLevelsTrigger.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/VIPSubscriptionData.h"

namespace tobrins::promotions {

// The permanent no-ads rule, and also the VIP subscription's state as it is at each question, so
// a promotion for players without the subscription stops matching the moment it starts.
class AllNoAdsStateByRegistrationAndLevels final : public PermanentNoAdsStateByRegistrationAndLevelsTrigger {
public:
    using VipSubscription = userdata::IUserDataProxy<userdata::VIPSubscriptionData>;

    // vipSubscription: the global record, which must outlive the trigger.
    AllNoAdsStateByRegistrationAndLevels(std::int32_t level, std::int64_t registrationDate,
                                         bool permanentNoAdsState, const VipSubscription& vipSubscription)
        : PermanentNoAdsStateByRegistrationAndLevelsTrigger(level, registrationDate, permanentNoAdsState),
          vipSubscription_(vipSubscription) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "AllNoAdsStateByRegistrationAndLevels { }"; }

private:
    const VipSubscription& vipSubscription_;
};

}  // namespace tobrins::promotions
