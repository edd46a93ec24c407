/*
 * Looks up a weight function by its formula text and has the parser compile it on a miss.
 */
#include "balance/HistoryFormulasCache.h"

#include <stdexcept>

namespace tobrins::balance {

const HistoryFormulasCache::WeightFunction& HistoryFormulasCache::operator[](const std::string& formula) {
    if (formula.empty()) {
        throw std::invalid_argument("Formula can't be null (formula)");
    }
    if (const auto found = functions_.find(formula); found != functions_.end()) {
        return found->second;
    }
    WeightFunction compiled = parser_.ParseRandomRewardWeightFormula(formula);
    // Inserting may rehash, but unordered_map keeps its elements in place, so references returned
    // earlier stay valid.
    return functions_.emplace(formula, std::move(compiled)).first->second;
}

}  // namespace tobrins::balance
