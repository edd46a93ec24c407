#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions that start on every level from theirs whose number the
// divisor divides; a divisor below 2 divides every level.
class PromotionLevelWithDivisorTrigger final : public IPromotionTrigger {
public:
    // The 1-based level number.
    explicit PromotionLevelWithDivisorTrigger(std::int32_t level) : level_(level) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionLevelWithDivisorTrigger { }"; }

private:
    std::int32_t level_;
};

}  // namespace tobrins::promotions
