/*
 * Offers the mini-game's formula parsers over one shared engine; the two chance parsers belong to
 * the interface, while the chest id parser is reachable through this class alone.
 */
#pragma once

#include <functional>
#include <string>

#include "balance/IStorageMiniGameFormulaInfo.h"

namespace tobrins::balance {

class FormulaEngine;

class StorageMiniGameFormulaInfo final : public IStorageMiniGameFormulaInfo {
public:
    explicit StorageMiniGameFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    ChanceFunction ParseUltimatePrizeDropChance(const std::string& formula) const override;
    ChanceFunction ParseDropChance(const std::string& formula) const override;
    // A chest id as a formula text.
    std::function<std::string()> ParseChestIdFormula(const std::string& formula) const;

private:
    // Held by reference and not owned, so the engine must outlive this object.
    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
