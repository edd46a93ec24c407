/*
 * Compiles reward texts that take no parameters, giving a BigInteger for a resource value and a
 * 32-bit integer for a worker level.
 */
#include "balance/UniversalRewardFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

std::function<UniversalRewardFormulaInfo::BigInteger()> UniversalRewardFormulaInfo::ParseResourceValueFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

std::function<std::int32_t()> UniversalRewardFormulaInfo::ParseWorkerLevelFormula(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<std::int32_t()>(formula, {});
}

}  // namespace tobrins::balance
