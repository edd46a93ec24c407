#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTriggerWithLevel.h"

namespace tobrins::promotions {

// Sent every second on its own stream, the same object each time with the player's level brought
// up to date: matches the promotions for the levels of their range while the time since the
// registration lies in theirs.
class PromotionByRegistrationAndLevelsTrigger final : public IPromotionTriggerWithLevel {
public:
    // levelIndex: the player's 0-based level. registrationDate: Unix seconds.
    PromotionByRegistrationAndLevelsTrigger(std::int32_t levelIndex, std::int64_t registrationDate)
        : level_(levelIndex), registrationDate_(registrationDate) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionByRegistrationAndLevelsTrigger { }"; }
    void SetLevel(std::int32_t level) override { level_ = level; }

private:
    std::int32_t level_;
    std::int64_t registrationDate_;
};

}  // namespace tobrins::promotions
