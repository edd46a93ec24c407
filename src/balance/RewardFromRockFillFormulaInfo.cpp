/*
 * Hands each rock reward formula to the engine with the signature and parameter names it may use.
 */
#include "balance/RewardFromRockFillFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

RewardFromRockFillFormulaInfo::AmountFunction RewardFromRockFillFormulaInfo::ParseElixirInRockFormula(
    const std::string& formula) const {
    // The empty name list matches a function without arguments, so the text gets no named inputs
    // from here.
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

RewardFromRockFillFormulaInfo::AmountFunction RewardFromRockFillFormulaInfo::ParseRandomDropElixirFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

RewardFromRockFillFormulaInfo::CoinRewardFunction RewardFromRockFillFormulaInfo::ParseCoinRewardFormula(
    const std::string& formula) const {
    // Six names for six arguments, in the same order; CalculateRandomCoinReward passes its values
    // in that order.
    return engine_
        .ParseAsDelegate<BigInteger(const BigInteger&, float, std::int32_t, std::int32_t, float, float)>(
            formula, {"income", "baseCoefficient", "automatedMines", "allMines", "itemBonus", "zoneBonus"});
}

}  // namespace tobrins::balance
