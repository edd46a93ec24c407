#pragma once

#include "promotions/PromotionsParametersConfig.h"

namespace tobrins::promotions {

// The promotion parameters of the current mode: all of them, and split into the standard and the
// special ones.
class IPromotionParametersConfigProvider {
public:
    virtual ~IPromotionParametersConfigProvider() = default;

    virtual const PromotionsParametersConfig& PromotionParameters() const = 0;
    virtual const PromotionsParametersConfig& SpecialPromotionParameters() const = 0;
    virtual const PromotionsParametersConfig& AllPromotionsParameters() const = 0;
};

}  // namespace tobrins::promotions
