/*
 * Implements the chest formula interface on top of a formula engine it borrows, giving each
 * formula kind its own entry point and routing them to a few shared signatures.
 */
#pragma once

#include "balance/IChestFormulaInfo.h"

namespace tobrins::balance {

// A forward declaration is enough because this header only binds a reference; the source file,
// which calls the engine, includes its definition.
class FormulaEngine;

// The chest formulas spell the count parameter "giveCount", unlike every other reader.
class ChestFormulaInfo final : public IChestFormulaInfo {
public:
    // Keeps a reference to the engine without owning it, so the engine must outlive this object.
    explicit ChestFormulaInfo(FormulaEngine& engine) : engine_(engine) {}

    CountFunction ParseTotalCardsFormula(const std::string& formula) override;
    CountFunction ParseGuaranteedCardsFormula(const std::string& formula) override;

    AmountFunction ParseMinElixirFormula(const std::string& formula) override;
    AmountFunction ParseMaxElixirFormula(const std::string& formula) override;
    AmountFunction ParseMinJettonFormula(const std::string& formula) override;
    AmountFunction ParseMaxJettonFormula(const std::string& formula) override;
    AmountFunction ParseScrollCountFormula(const std::string& formula) override;

    // Callables of these three take the give count first and the history length second. The type
    // does not tell the two floats apart.
    ChanceFunction ParseScrollsDropChanceFormula(const std::string& formula) override;
    ChanceFunction ParseJettonsDropChanceFormula(const std::string& formula) override;
    ChanceFunction ParseCardsDropChanceFormula(const std::string& formula) override;

    CardChanceFunction ParseGuaranteedUncommonCardFormula(const std::string& formula) override;
    CardChanceFunction ParseGuaranteedRareCardFormula(const std::string& formula) override;
    CardChanceFunction ParseRandomCommonCardFormula(const std::string& formula) override;
    CardChanceFunction ParseRandomUncommonCardFormula(const std::string& formula) override;
    CardChanceFunction ParseRandomRareCardFormula(const std::string& formula) override;

    // Also takes two floats, but they mean the common card count and the slots taken, in that
    // order.
    SlotChanceFunction ParseRandomCommonCardSlotFormula(const std::string& formula) override;

private:
    // The helpers can be const and still call the engine's non-const methods, since constness does
    // not pass through a reference member.
    CountFunction Count(const std::string& formula) const;
    AmountFunction Amount(const std::string& formula) const;
    ChanceFunction Chance(const std::string& formula) const;
    CardChanceFunction CardChance(const std::string& formula) const;

    FormulaEngine& engine_;
};

}  // namespace tobrins::balance
