#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the shaft formulas: the income of a config's "incomeFormula", and the two fixed
// formulas of the fill rate and the level price.
class IShaftFormulaInfo {
public:
    using BigInteger = platform::numeric::BigInteger;
    using RewardFunction = std::function<BigInteger(
        const BigInteger& baseIncome, double cardMultiplier, const BigInteger& shaftLevel,
        const BigInteger& bonusLevelMultiplier, double shaftBonus)>;
    using FillPerSecondFunction = std::function<float(double fillTime, float cardBonus, float zoneBonus)>;
    using UpgradePriceFunction =
        std::function<BigInteger(const BigInteger& upgradePrice, float priceIncrease, std::int32_t level)>;

    virtual ~IShaftFormulaInfo() = default;

    // Parameters "baseIncome", "cardMultiplier", "shaftLevel", "bonusLevelMultiplier", "shaftBonus".
    virtual RewardFunction ParseShaftRewardFormula(const std::string& formula) const = 0;
    // "1.0/fillTime * (1 + cardBonus) * (1 + zoneBonus)": fills per second.
    virtual FillPerSecondFunction ParseShaftFillPerSecondFormula() const = 0;
    // "upgradePrice.MultiplyBy(Math.Pow(priceIncrease, level - 1))": the price of a level.
    virtual UpgradePriceFunction ParseUpgradePriceForLevelFormula() const = 0;

protected:
    IShaftFormulaInfo() = default;
    IShaftFormulaInfo(const IShaftFormulaInfo&) = default;
    IShaftFormulaInfo& operator=(const IShaftFormulaInfo&) = default;
};

}  // namespace tobrins::balance
