/*
 * Compiles a crown reward formula into a function that yields a BigInteger; the empty list means
 * it takes no named inputs.
 */
#include "balance/EventCrownRewardFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

EventCrownRewardFormulaInfo::AmountFunction EventCrownRewardFormulaInfo::ParseAmountFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<platform::numeric::BigInteger()>(formula, {});
}

}  // namespace tobrins::balance
