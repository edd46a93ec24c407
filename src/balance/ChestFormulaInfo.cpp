/*
 * Binds each kind of chest formula to a callable signature and to the parameter names its text may
 * use. The public parse methods choose a shape and pass the string to one of four private helpers,
 * except the slot formula, which goes to the engine directly. Nothing is stored here, so each call
 * asks the engine again.
 */
#include "balance/ChestFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

// The empty list means the formula receives no arguments from the caller.
ChestFormulaInfo::CountFunction ChestFormulaInfo::Count(const std::string& formula) const {
    return engine_.ParseAsDelegate<std::int32_t()>(formula, {});
}

// Takes no arguments either, but yields a BigInteger, so amounts are not bound to the 32-bit range
// of the counts.
ChestFormulaInfo::AmountFunction ChestFormulaInfo::Amount(const std::string& formula) const {
    return engine_.ParseAsDelegate<BigInteger()>(formula, {});
}

// Names are matched to arguments by position: the first float is giveCount, the second
// historyLength. Swapping them would still compile, yet feed each formula the wrong number.
ChestFormulaInfo::ChanceFunction ChestFormulaInfo::Chance(const std::string& formula) const {
    return engine_.ParseAsDelegate<float(float, float)>(formula, {"giveCount", "historyLength"});
}

// Extends the chance shape with idCount as the third argument; callers must pass the three floats
// in this order.
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::CardChance(const std::string& formula) const {
    return engine_.ParseAsDelegate<float(float, float, float)>(formula,
                                                               {"giveCount", "historyLength", "idCount"});
}

ChestFormulaInfo::CountFunction ChestFormulaInfo::ParseTotalCardsFormula(const std::string& formula) {
    return Count(formula);
}
ChestFormulaInfo::CountFunction ChestFormulaInfo::ParseGuaranteedCardsFormula(const std::string& formula) {
    return Count(formula);
}

ChestFormulaInfo::AmountFunction ChestFormulaInfo::ParseMinElixirFormula(const std::string& formula) {
    return Amount(formula);
}
ChestFormulaInfo::AmountFunction ChestFormulaInfo::ParseMaxElixirFormula(const std::string& formula) {
    return Amount(formula);
}
ChestFormulaInfo::AmountFunction ChestFormulaInfo::ParseMinJettonFormula(const std::string& formula) {
    return Amount(formula);
}
ChestFormulaInfo::AmountFunction ChestFormulaInfo::ParseMaxJettonFormula(const std::string& formula) {
    return Amount(formula);
}
ChestFormulaInfo::AmountFunction ChestFormulaInfo::ParseScrollCountFormula(const std::string& formula) {
    return Amount(formula);
}

// The callable gives the formula's raw result; scaling from percent and clamping happen in
// ChestFormulaExtensions.
ChestFormulaInfo::ChanceFunction ChestFormulaInfo::ParseScrollsDropChanceFormula(const std::string& formula) {
    return Chance(formula);
}
ChestFormulaInfo::ChanceFunction ChestFormulaInfo::ParseJettonsDropChanceFormula(const std::string& formula) {
    return Chance(formula);
}
ChestFormulaInfo::ChanceFunction ChestFormulaInfo::ParseCardsDropChanceFormula(const std::string& formula) {
    return Chance(formula);
}

// This and the four random-card methods share one shape, so they differ only in which config
// formula the caller hands in.
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::ParseGuaranteedUncommonCardFormula(
    const std::string& formula) {
    return CardChance(formula);
}
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::ParseGuaranteedRareCardFormula(
    const std::string& formula) {
    return CardChance(formula);
}
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::ParseRandomCommonCardFormula(
    const std::string& formula) {
    return CardChance(formula);
}
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::ParseRandomUncommonCardFormula(
    const std::string& formula) {
    return CardChance(formula);
}
ChestFormulaInfo::CardChanceFunction ChestFormulaInfo::ParseRandomRareCardFormula(
    const std::string& formula) {
    return CardChance(formula);
}

// Has the same C++ signature as the chance formulas but other parameter names, so it cannot go
// through Chance: a formula using commonCardCount or slotsTaken would find neither name bound
// there.
ChestFormulaInfo::SlotChanceFunction ChestFormulaInfo::ParseRandomCommonCardSlotFormula(
    const std::string& formula) {
    return engine_.ParseAsDelegate<float(float, float)>(formula, {"commonCardCount", "slotsTaken"});
}

}  // namespace tobrins::balance
