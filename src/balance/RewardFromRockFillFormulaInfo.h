/*
 * Adapts the formula engine to the rock reward formulas. Each call goes straight to the engine and
 * nothing is kept here, so callers that evaluate often should hold on to the function.
 */
#pragma once

#include "balance/IRewardFromRockFillFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

class RewardFromRockFillFormulaInfo final : public IRewardFromRockFillFormulaInfo {
public:
    explicit RewardFromRockFillFormulaInfo(const IFormulaEngine& engine) : engine_(engine) {}

    AmountFunction ParseElixirInRockFormula(const std::string& formula) const override;
    AmountFunction ParseRandomDropElixirFormula(const std::string& formula) const override;
    CoinRewardFunction ParseCoinRewardFormula(const std::string& formula) const override;

private:
    const IFormulaEngine& engine_;
};

}  // namespace tobrins::balance
