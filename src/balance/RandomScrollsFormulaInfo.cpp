/*
 * Turns a formula text into a callable through the formula engine.
 */
#include "balance/RandomScrollsFormulaInfo.h"

#include "balance/IFormulaEngine.h"

namespace tobrins::balance {

RandomScrollsFormulaInfo::ScrollsFunction RandomScrollsFormulaInfo::ParseRandomScrollsFormula(
    const std::string& formula) const {
    // The names follow the order of the signature's arguments, so both lists must change together.
    return engine_.ParseAsDelegate<std::int32_t(float, std::int32_t, std::int32_t)>(
        formula, {"givenCount", "historyLength", "foundRareItemCount"});
}

}  // namespace tobrins::balance
