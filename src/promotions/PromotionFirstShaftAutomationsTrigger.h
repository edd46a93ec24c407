#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches at the player's first shaft automation. The count is the one already raised for this
// automation, so the first one carries 1.
class PromotionFirstShaftAutomationsTrigger final : public IPromotionTrigger {
public:
    explicit PromotionFirstShaftAutomationsTrigger(std::int32_t countOfAutomations)
        : countOfAutomations_(countOfAutomations) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionFirstShaftAutomationsTrigger { }"; }

private:
    std::int32_t countOfAutomations_;
};

}  // namespace tobrins::promotions
