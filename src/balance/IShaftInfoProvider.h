#pragma once

#include <cstdint>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

class IShaftFacts;

// The numbers behind a shaft: the coins of one fill, how fast it fills and what a level costs.
// The shaft work, level-up and view code ask for these every frame, so implementations cache.
class IShaftInfoProvider {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~IShaftInfoProvider() = default;

    // The coins of one fill of this shaft at its current level.
    virtual BigInteger GetRewardFromShaft(const IShaftFacts& shaft) = 0;
    // Seconds per fill: 1 divided by the fill rate.
    virtual float GetFillTime(const IShaftFacts& shaft) = 0;
    // Fills per second.
    virtual float GetFillPerSecondForShaft(const IShaftFacts& shaft) = 0;
    // The coins that raise this shaft to `level`.
    virtual BigInteger GetUpgradePriceForLevel(const IShaftFacts& shaft, std::int32_t level) = 0;

protected:
    IShaftInfoProvider() = default;
    IShaftInfoProvider(const IShaftInfoProvider&) = default;
    IShaftInfoProvider& operator=(const IShaftInfoProvider&) = default;
};

}  // namespace tobrins::balance
