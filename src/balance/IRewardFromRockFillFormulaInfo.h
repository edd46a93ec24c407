#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/numeric/BigInteger.h"

namespace tobrins::balance {

// Compiles the formulas of the rewards of filled rock: the elixir of elixir in rock, the elixir of a
// random drop, and the coins of plain rock.
class IRewardFromRockFillFormulaInfo {
public:
    using BigInteger = platform::numeric::BigInteger;
    using AmountFunction = std::function<BigInteger()>;
    using CoinRewardFunction =
        std::function<BigInteger(const BigInteger& income, float baseCoefficient, std::int32_t automatedMines,
                                 std::int32_t allMines, float itemBonus, float zoneBonus)>;

    virtual ~IRewardFromRockFillFormulaInfo() = default;

    virtual AmountFunction ParseElixirInRockFormula(const std::string& formula) const = 0;
    virtual AmountFunction ParseRandomDropElixirFormula(const std::string& formula) const = 0;
    // Parameters "income", "baseCoefficient", "automatedMines", "allMines", "itemBonus", "zoneBonus".
    virtual CoinRewardFunction ParseCoinRewardFormula(const std::string& formula) const = 0;

protected:
    IRewardFromRockFillFormulaInfo() = default;
    IRewardFromRockFillFormulaInfo(const IRewardFromRockFillFormulaInfo&) = default;
    IRewardFromRockFillFormulaInfo& operator=(const IRewardFromRockFillFormulaInfo&) = default;
};

}  // namespace tobrins::balance
