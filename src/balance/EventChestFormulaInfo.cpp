/*
 * Compiles a crown formula through the engine into a function without inputs that yields a
 * BigInteger.
 */
#include "balance/EventChestFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

EventChestFormulaInfo::AmountFunction EventChestFormulaInfo::ParseCrownFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<platform::numeric::BigInteger()>(formula, {});
}

}  // namespace tobrins::balance
