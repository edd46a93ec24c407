#pragma once

#include <string>
#include <utility>
#include <vector>

#include "balance/IMysteryBarrelFormulaInfo.h"
#include "balance/KeptFormula.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::balance {

class FormulaEngine;

// The barrel is rolled every frame, so each formula kind but the tobrin count keeps its last text
// and compiled function: the same text gives the same function, another text is compiled and takes
// its place. The kept functions are dropped whenever one of the given config reloads completes
// (the mode's configs, the global ones), so that a reload is never answered with what was compiled
// before it.
class MysteryBarrelFormulaInfo final : public IMysteryBarrelFormulaInfo {
public:
    MysteryBarrelFormulaInfo(
        FormulaEngine& engine,
        const std::vector<platform::reactive::Observable<platform::reactive::Unit>>& configReloads);
    ~MysteryBarrelFormulaInfo() override;
    MysteryBarrelFormulaInfo(const MysteryBarrelFormulaInfo&) = delete;
    MysteryBarrelFormulaInfo& operator=(const MysteryBarrelFormulaInfo&) = delete;

    WorkerCountFunction ParseWorkerCountFormula(const std::string& formula) override;
    EmergencyChanceFunction ParseIsEmergencyBarrelFormula(const std::string& formula) override;
    BarrelChanceFunction ParseIsAdsBarrelFormula(const std::string& formula) override;
    BarrelChanceFunction ParseIsRegularBarrelFormula(const std::string& formula) override;
    AmountFunction ParseTrashRewardCoinsFormula(const std::string& formula) override;
    RewardWeightFunction ParseRewardWeightFormula(const std::string& formula) override;
    CoefficientFunction ParseCoefficient(const std::string& formula) override;

    // Empties every kept entry.
    void DropCompiledFormulas();

private:
    FormulaEngine& engine_;
    KeptFormula<EmergencyChanceFunction> emergency_;
    KeptFormula<BarrelChanceFunction> ads_;
    KeptFormula<BarrelChanceFunction> regular_;
    KeptFormula<AmountFunction> trashCoins_;
    KeptFormula<RewardWeightFunction> rewardWeight_;
    KeptFormula<CoefficientFunction> coefficient_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::balance
