/*
 * Turns shaft formula texts into typed callables by giving the engine a call signature and the
 * matching parameter names. The reward text comes from the caller, while the other two texts are
 * class constants.
 */
#include "balance/ShaftFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

ShaftFormulaInfo::RewardFunction ShaftFormulaInfo::ParseShaftRewardFormula(const std::string& formula) const {
    // The five names stand in the order of the signature's arguments, so a change to one list
    // needs the same change in the other.
    return engine_
        .ParseAsDelegate<BigInteger(const BigInteger&, double, const BigInteger&, const BigInteger&, double)>(
            formula, {"baseIncome", "cardMultiplier", "shaftLevel", "bonusLevelMultiplier", "shaftBonus"});
}

ShaftFormulaInfo::FillPerSecondFunction ShaftFormulaInfo::ParseShaftFillPerSecondFormula() const {
    return engine_.ParseAsDelegate<float(double, float, float)>(FillPerSecondFormula,
                                                                {"fillTime", "cardBonus", "zoneBonus"});
}

ShaftFormulaInfo::UpgradePriceFunction ShaftFormulaInfo::ParseUpgradePriceForLevelFormula() const {
    return engine_.ParseAsDelegate<BigInteger(const BigInteger&, float, std::int32_t)>(
        UpgradePriceForLevelFormula, {"upgradePrice", "priceIncrease", "level"});
}

}  // namespace tobrins::balance
