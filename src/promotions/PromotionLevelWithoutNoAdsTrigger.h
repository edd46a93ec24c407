#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions of a level that ask for one state of the permanent no-ads purchase.
class PromotionLevelWithoutNoAdsTrigger final : public IPromotionTrigger {
public:
    // level: the 1-based level number. permanentNoAdsState: whether ads are off for good.
    PromotionLevelWithoutNoAdsTrigger(std::int32_t level, bool permanentNoAdsState)
        : level_(level), permanentNoAdsState_(permanentNoAdsState) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionLevelWithoutNoAdsTrigger { }"; }

private:
    std::int32_t level_;
    bool permanentNoAdsState_;
};

}  // namespace tobrins::promotions
