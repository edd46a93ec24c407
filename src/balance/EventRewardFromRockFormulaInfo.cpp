/*
 * Compiles the two crown formulas into callables without arguments, so whatever varies between
 * calls must reach them through the engine's variables, such as the entity's zone.
 */
#include "balance/EventRewardFromRockFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

EventRewardFromRockFormulaInfo::AmountFunction EventRewardFromRockFormulaInfo::ParseCrownInRockFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

EventRewardFromRockFormulaInfo::AmountFunction EventRewardFromRockFormulaInfo::ParseRandomDropCrownFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

}  // namespace tobrins::balance
