#pragma once

#include <functional>
#include <string>

namespace tobrins::balance {

// Compiles the weight of a random reward that depends on how often it was given lately.
class IHistoryWeightFormulaInfo {
public:
    using WeightFunction = std::function<float(float givenCount, float historyLength)>;

    virtual ~IHistoryWeightFormulaInfo() = default;

    // Parameters "givenCount", "historyLength".
    virtual WeightFunction ParseRandomRewardWeightFormula(const std::string& formula) const = 0;

protected:
    IHistoryWeightFormulaInfo() = default;
    IHistoryWeightFormulaInfo(const IHistoryWeightFormulaInfo&) = default;
    IHistoryWeightFormulaInfo& operator=(const IHistoryWeightFormulaInfo&) = default;
};

}  // namespace tobrins::balance
