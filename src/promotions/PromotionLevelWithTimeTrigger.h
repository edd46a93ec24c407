#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Sent every second: matches the promotions whose time window holds now once the player has
// reached their level. A window without a start never opens.
class PromotionLevelWithTimeTrigger final : public IPromotionTrigger {
public:
    // The player's 0-based level.
    explicit PromotionLevelWithTimeTrigger(std::int32_t levelIndex) : level_(levelIndex) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionLevelWithTimeTrigger { }"; }

private:
    std::int32_t level_;
};

}  // namespace tobrins::promotions
