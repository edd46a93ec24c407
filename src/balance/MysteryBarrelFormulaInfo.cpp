/*
 * Turns the mystery barrel's formula texts into callable functions through the formula engine.
 * Most parse methods go through a store of their own, keyed by the formula text, while worker
 * count formulas go straight to the engine. A signal from any of the given config reload streams
 * empties all the stores together.
 */
#include "balance/MysteryBarrelFormulaInfo.h"

#include "balance/FormulaEngine.h"

namespace tobrins::balance {

MysteryBarrelFormulaInfo::MysteryBarrelFormulaInfo(
    FormulaEngine& engine,
    const std::vector<platform::reactive::Observable<platform::reactive::Unit>>& configReloads)
    : engine_(engine) {
    for (const auto& reloads : configReloads) {
        // The handler captures this, so the object must stay at its address for as long as the
        // subscriptions live.
        subscriptions_.Add(
            reloads.Subscribe([this](const platform::reactive::Unit&) { DropCompiledFormulas(); }));
    }
}

MysteryBarrelFormulaInfo::~MysteryBarrelFormulaInfo() = default;

// A store added to this class must be cleared here as well, or its functions would outlast a
// config reload.
void MysteryBarrelFormulaInfo::DropCompiledFormulas() {
    emergency_.Clear();
    ads_.Clear();
    regular_.Clear();
    trashCoins_.Clear();
    rewardWeight_.Clear();
    coefficient_.Clear();
}

MysteryBarrelFormulaInfo::WorkerCountFunction MysteryBarrelFormulaInfo::ParseWorkerCountFormula(
    const std::string& formula) {
    // Parsed anew on each call, so a caller that needs the function often should keep it. The two
    // names stand in the order of the function's two float arguments.
    return engine_.ParseAsDelegate<BigInteger(float, float)>(formula,
                                                             {"minLevelOfFieldWorker", "levelOfPaidWorker"});
}

MysteryBarrelFormulaInfo::EmergencyChanceFunction MysteryBarrelFormulaInfo::ParseIsEmergencyBarrelFormula(
    const std::string& formula) {
    return emergency_.Get(
        formula, [&] { return engine_.ParseAsDelegate<float(float)>(formula, {"workerLevelDelta"}); });
}

MysteryBarrelFormulaInfo::BarrelChanceFunction MysteryBarrelFormulaInfo::ParseIsAdsBarrelFormula(
    const std::string& formula) {
    return ads_.Get(formula, [&] {
        return engine_.ParseAsDelegate<float(float, float)>(formula, {"fourHourCount", "oneHourCount"});
    });
}

MysteryBarrelFormulaInfo::BarrelChanceFunction MysteryBarrelFormulaInfo::ParseIsRegularBarrelFormula(
    const std::string& formula) {
    // Same signature and argument names as the ads formula, but a separate store, so the two kinds
    // do not share entries.
    return regular_.Get(formula, [&] {
        return engine_.ParseAsDelegate<float(float, float)>(formula, {"fourHourCount", "oneHourCount"});
    });
}

MysteryBarrelFormulaInfo::AmountFunction MysteryBarrelFormulaInfo::ParseTrashRewardCoinsFormula(
    const std::string& formula) {
    // The formula takes no variables, hence the empty name list.
    return trashCoins_.Get(formula, [&] { return engine_.ParseAsDelegate<BigInteger()>(formula, {}); });
}

MysteryBarrelFormulaInfo::RewardWeightFunction MysteryBarrelFormulaInfo::ParseRewardWeightFormula(
    const std::string& formula) {
    return rewardWeight_.Get(formula, [&] {
        return engine_.ParseAsDelegate<float(float, float, float)>(
            formula, {"historyLength", "givenCount", "workerDelta"});
    });
}

MysteryBarrelFormulaInfo::CoefficientFunction MysteryBarrelFormulaInfo::ParseCoefficient(
    const std::string& formula) {
    return coefficient_.Get(formula, [&] { return engine_.ParseAsDelegate<float()>(formula, {}); });
}

}  // namespace tobrins::balance
