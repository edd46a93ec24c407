/*
 * Declares the engine-backed parser of reward amount formulas, used through its interface so that
 * callers do not depend on the engine.
 */
#pragma once

#include "balance/IChainPromotionFormulaInfo.h"

namespace tobrins::balance {

class FormulaEngine;

class ChainPromotionFormulaInfo final : public IChainPromotionFormulaInfo {
public:
    explicit ChainPromotionFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    std::function<BigInteger(float, float)> ParseRewardAmountFormulaWithMagicEventAndChestBonus(
        const std::string& formula) const override;
    std::function<BigInteger(float)> ParseRewardAmountFormulaWithMagicEventBonus(
        const std::string& formula) const override;
    std::function<BigInteger(float)> ParseRewardAmountFormulaWithMagicChestBonus(
        const std::string& formula) const override;
    std::function<BigInteger()> ParseRewardAmountFormula(const std::string& formula) const override;

private:
    // Held by reference and not owned, so the engine has to outlive this object.
    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
