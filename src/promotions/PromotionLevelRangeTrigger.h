#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions whose level range holds the level reached.
class PromotionLevelRangeTrigger final : public IPromotionTrigger {
public:
    // The 1-based level number.
    explicit PromotionLevelRangeTrigger(std::int32_t level) : level_(level) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionLevelRangeTrigger { }"; }

private:
    std::int32_t level_;
};

}  // namespace tobrins::promotions
