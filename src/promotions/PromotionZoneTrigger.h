#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions of one zone of one level. Level shows send zone 0.
class PromotionZoneTrigger final : public IPromotionTrigger {
public:
    // level: the 1-based level number.
    PromotionZoneTrigger(std::int32_t zone, std::int32_t level) : zone_(zone), level_(level) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionZoneTrigger { }"; }

private:
    std::int32_t zone_;
    std::int32_t level_;
};

}  // namespace tobrins::promotions
