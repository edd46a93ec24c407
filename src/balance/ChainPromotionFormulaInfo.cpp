/*
 * Turns reward amount formula text into callables through one formula engine, with four methods
 * for four sets of bonuses. The delegate signature sets how many floats the caller passes, and the
 * name list says what the formula calls them.
 */
#include "balance/ChainPromotionFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

std::function<ChainPromotionFormulaInfo::BigInteger(float, float)>
ChainPromotionFormulaInfo::ParseRewardAmountFormulaWithMagicEventAndChestBonus(
    const std::string& formula) const {
    // The names stand in the order of the float parameters, event bonus first. Both are floats, so
    // swapped arguments would still compile.
    return engine_.ParseAsDelegate<BigInteger(float, float)>(formula, {"magicEventBonus", "magicChestBonus"});
}

std::function<ChainPromotionFormulaInfo::BigInteger(float)>
ChainPromotionFormulaInfo::ParseRewardAmountFormulaWithMagicEventBonus(const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger(float)>(formula, {"magicEventBonus"});
}

std::function<ChainPromotionFormulaInfo::BigInteger(float)>
ChainPromotionFormulaInfo::ParseRewardAmountFormulaWithMagicChestBonus(const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger(float)>(formula, {"magicChestBonus"});
}

std::function<ChainPromotionFormulaInfo::BigInteger()> ChainPromotionFormulaInfo::ParseRewardAmountFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

}  // namespace tobrins::balance
