#pragma once

#include <string>
#include <unordered_map>

#include "balance/IHistoryWeightFormulaInfo.h"

namespace tobrins::balance {

// The compiled weight functions of the history-weighted random rewards, one per formula text,
// compiled on first use and kept for the cache's life. Keyed by the whole text: two different
// texts never share a function, whatever their hashes.
class HistoryFormulasCache {
public:
    using WeightFunction = IHistoryWeightFormulaInfo::WeightFunction;

    explicit HistoryFormulasCache(const IHistoryWeightFormulaInfo& parser) : parser_(parser) {}
    HistoryFormulasCache(const HistoryFormulasCache&) = delete;
    HistoryFormulasCache& operator=(const HistoryFormulasCache&) = delete;

    // std::invalid_argument for an empty text; a text that does not compile throws the parser's
    // error and is not kept.
    const WeightFunction& operator[](const std::string& formula);

    std::size_t Count() const { return functions_.size(); }

private:
    const IHistoryWeightFormulaInfo& parser_;
    std::unordered_map<std::string, WeightFunction> functions_;
};

}  // namespace tobrins::balance
