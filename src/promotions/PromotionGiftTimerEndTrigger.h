#pragma once

#include <string>
#include <utility>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions that follow a gift whose timer ran out; gift ids are
// case-sensitive.
class PromotionGiftTimerEndTrigger final : public IPromotionTrigger {
public:
    explicit PromotionGiftTimerEndTrigger(std::string endedGift) : endedGift_(std::move(endedGift)) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionGiftTimerEndTrigger { }"; }

private:
    std::string endedGift_;
};

}  // namespace tobrins::promotions
