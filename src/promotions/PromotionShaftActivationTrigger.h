#pragma once

#include <cstdint>
#include <string>

#include "common/ShaftType.h"
#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches the promotions of a level that follow the activation of one shaft kind.
class PromotionShaftActivationTrigger final : public IPromotionTrigger {
public:
    // level: the 1-based level number.
    PromotionShaftActivationTrigger(std::int32_t level, common::ShaftType shaftType)
        : level_(level), shaftType_(shaftType) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionShaftActivationTrigger { }"; }

private:
    std::int32_t level_;
    common::ShaftType shaftType_;
};

}  // namespace tobrins::promotions
