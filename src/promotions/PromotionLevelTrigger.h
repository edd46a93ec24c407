#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions that start on reaching one level.
class PromotionLevelTrigger final : public IPromotionTrigger {
public:
    // The 1-based level number.
    explicit PromotionLevelTrigger(std::int32_t level) : level_(level) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionLevelTrigger { }"; }

private:
    std::int32_t level_;
};

}  // namespace tobrins::promotions
