/*
 * Implements the history weight interface by passing formula texts on to an engine it refers to.
 */
#pragma once

#include "balance/IHistoryWeightFormulaInfo.h"

namespace tobrins::balance {

class FormulaEngine;

class HistoryWeightFormulaInfo final : public IHistoryWeightFormulaInfo {
public:
    explicit HistoryWeightFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    WeightFunction ParseRandomRewardWeightFormula(const std::string& formula) const override;

private:
    // Not owned: the engine must outlive this object.
    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
