#pragma once

#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::rewards {

struct UniversalRewardConfig;

// Evaluates the formulas of a reward against the player's state now.
class IUniversalRewardEvaluator {
public:
    virtual ~IUniversalRewardEvaluator() = default;
    // The amount, multiplier applied (rounded up to a whole factor when reduceToInt).
    virtual platform::numeric::BigInteger GetValue(const UniversalRewardConfig& config,
                                                   bool reduceToInt) const = 0;
    // The level of the tobrins or dynamites given; the multiplier does not apply.
    virtual platform::numeric::BigInteger GetLevel(const UniversalRewardConfig& config) const = 0;
};

}  // namespace tobrins::meta::rewards
