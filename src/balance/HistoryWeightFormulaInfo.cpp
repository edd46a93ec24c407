/*
 * Turns a history weight text into a function by way of the formula engine.
 */
#include "balance/HistoryWeightFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

HistoryWeightFormulaInfo::WeightFunction HistoryWeightFormulaInfo::ParseRandomRewardWeightFormula(
    const std::string& formula) const {
    // Names bind by position: the first float is givenCount.
    return engine_.ParseAsDelegate<float(float, float)>(formula, {"givenCount", "historyLength"});
}

}  // namespace tobrins::balance
