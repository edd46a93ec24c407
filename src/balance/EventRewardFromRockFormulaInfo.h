/*
 * Reads the formulas of an event's rock rewards from two sources: crown formulas are compiled by
 * the engine held here, while the elixir and coin formulas are forwarded to another reader.
 */
#pragma once

#include "balance/IEventRewardFromRockFormulaInfo.h"

namespace tobrins::balance {

class IFormulaEngine;

// Exists in live events only. The rock formulas go to the main game's reader unchanged.
class EventRewardFromRockFormulaInfo final : public IEventRewardFromRockFormulaInfo {
public:
    // Both arguments are kept as references and must outlive this object.
    EventRewardFromRockFormulaInfo(const IFormulaEngine& engine,
                                   const IRewardFromRockFillFormulaInfo& mainReader)
        : engine_(engine), mainReader_(mainReader) {}

    AmountFunction ParseCrownInRockFormula(const std::string& formula) const override;
    AmountFunction ParseRandomDropCrownFormula(const std::string& formula) const override;

    // Forwarding keeps one parser for elixir and coins, so a change in the main reader's rules
    // reaches events without an edit here.
    AmountFunction ParseElixirInRockFormula(const std::string& formula) const override {
        return mainReader_.ParseElixirInRockFormula(formula);
    }
    AmountFunction ParseRandomDropElixirFormula(const std::string& formula) const override {
        return mainReader_.ParseRandomDropElixirFormula(formula);
    }
    CoinRewardFunction ParseCoinRewardFormula(const std::string& formula) const override {
        return mainReader_.ParseCoinRewardFormula(formula);
    }

private:
    const IFormulaEngine& engine_;
    const IRewardFromRockFillFormulaInfo& mainReader_;
};

}  // namespace tobrins::balance
