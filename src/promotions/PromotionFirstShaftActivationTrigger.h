#pragma once

#include <cstdint>
#include <string>

#include "promotions/IPromotionTrigger.h"

namespace tobrins::promotions {

// Matches at every shaft activation; that such a promotion starts once comes from the
// controllers' once-per-player rules.
class PromotionFirstShaftActivationTrigger final : public IPromotionTrigger {
public:
    // The activations counted so far, this one included.
    explicit PromotionFirstShaftActivationTrigger(std::int32_t countOfActivation)
        : countOfActivation_(countOfActivation) {}

    bool IsTriggered(const PromotionParametersConfig& config) const override;
    std::string ToString() const override { return "PromotionFirstShaftActivationTrigger { }"; }

private:
    std::int32_t countOfActivation_;
};

}  // namespace tobrins::promotions
