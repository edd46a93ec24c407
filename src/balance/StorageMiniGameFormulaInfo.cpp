/*
 * Compiles the storage mini-game's texts through the engine: chances from two floats, and a chest
 * id from no input at all.
 */
#include "balance/StorageMiniGameFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

StorageMiniGameFormulaInfo::ChanceFunction StorageMiniGameFormulaInfo::ParseUltimatePrizeDropChance(
    const std::string& formula) const {
    // The names follow the order of the call's arguments: givenCount first, historyLength second.
    return engine_.ParseAsDelegate<float(float, float)>(formula, {"givenCount", "historyLength"});
}

StorageMiniGameFormulaInfo::ChanceFunction StorageMiniGameFormulaInfo::ParseDropChance(
    const std::string& formula) const {
    return engine_.ParseAsDelegate<float(float, float)>(formula, {"givenCount", "historyLength"});
}

std::function<std::string()> StorageMiniGameFormulaInfo::ParseChestIdFormula(
    const std::string& formula) const {
    // The empty name list matches a signature without arguments.
    return engine_.ParseAsDelegate<std::string()>(formula, {});
}

}  // namespace tobrins::balance
