#pragma once

#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the reward amounts of chain promotions, in the variant that matches the magic bonuses
// the reward takes.
class IChainPromotionFormulaInfo {
public:
    using BigInteger = platform::numeric::BigInteger;

    virtual ~IChainPromotionFormulaInfo() = default;

    // Parameters "magicEventBonus", "magicChestBonus".
    virtual std::function<BigInteger(float magicEventBonus, float magicChestBonus)>
    ParseRewardAmountFormulaWithMagicEventAndChestBonus(const std::string& formula) const = 0;
    // Parameter "magicEventBonus".
    virtual std::function<BigInteger(float magicEventBonus)> ParseRewardAmountFormulaWithMagicEventBonus(
        const std::string& formula) const = 0;
    // Parameter "magicChestBonus".
    virtual std::function<BigInteger(float magicChestBonus)> ParseRewardAmountFormulaWithMagicChestBonus(
        const std::string& formula) const = 0;
    virtual std::function<BigInteger()> ParseRewardAmountFormula(const std::string& formula) const = 0;

protected:
    IChainPromotionFormulaInfo() = default;
    IChainPromotionFormulaInfo(const IChainPromotionFormulaInfo&) = default;
    IChainPromotionFormulaInfo& operator=(const IChainPromotionFormulaInfo&) = default;
};

}  // namespace tobrins::balance
