#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Sent every second: matches the promotions for one state of the permanent no-ads purchase, for
// the levels of their range, while the time since the registration lies in theirs.
class PermanentNoAdsStateByRegistrationAndLevelsTrigger : public IPromotionTrigger {
public:
    // level: the 1-based level number. registrationDate: Unix seconds.
    PermanentNoAdsStateByRegistrationAndLevelsTrigger(std::int32_t level, std::int64_t registrationDate,
                                                      bool permanentNoAdsState)
        : level_(level), registrationDate_(registrationDate), permanentNoAdsState_(permanentNoAdsState) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PermanentNoAdsStateByRegistrationAndLevelsTrigger { }"; }

private:
    std::int32_t level_;
    std::int64_t registrationDate_;
    bool permanentNoAdsState_;
};

}  // namespace tobrins::promotions
