#pragma once

#include <functional>

#include "platform/numeric/BigInteger.h"

namespace tobrins::field::view {

// One run of a shaft's bonus-income block: the labels count from the start values to the end
// values; OnComplete (may be empty) gets the end elixirs when the run ends without being cut off.
struct BonusIncomeUiProviderData {
    using BigInteger = platform::numeric::BigInteger;

    BigInteger StartMultiplier;
    BigInteger EndMultiplier;
    BigInteger StartIncome;
    BigInteger EndIncome;
    BigInteger StartElixirs;
    BigInteger EndElixirs;
    std::function<void(const BigInteger&)> OnComplete;
};

}  // namespace tobrins::field::view
