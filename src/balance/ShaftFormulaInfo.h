/*
 * Hands out compiled shaft formulas over a borrowed engine, holding the fixed texts for the fill
 * rate and the upgrade price.
 */
#pragma once

#include <string_view>

#include "balance/IShaftFormulaInfo.h"

namespace tobrins::balance {

class FormulaEngine;

class ShaftFormulaInfo final : public IShaftFormulaInfo {
public:
    // With fillTime 2, cardBonus 0.5 and zoneBonus 1 this gives 0.5 * 1.5 * 2 = 1.5.
    static constexpr std::string_view FillPerSecondFormula =
        "1.0/fillTime * (1 + cardBonus) * (1 + zoneBonus)";
    // Level 1 raises to the power 0 and keeps upgradePrice; a price of 100 with priceIncrease 2
    // becomes 400 at level 3.
    static constexpr std::string_view UpgradePriceForLevelFormula =
        "upgradePrice.MultiplyBy(Math.Pow(priceIncrease, level - 1))";

    explicit ShaftFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    RewardFunction ParseShaftRewardFormula(const std::string& formula) const override;
    FillPerSecondFunction ParseShaftFillPerSecondFormula() const override;
    UpgradePriceFunction ParseUpgradePriceForLevelFormula() const override;

private:
    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
