#pragma once

#include <string>
#include <utility>
#include <vector>

#include "balance/IMysteryBarrelFormulaInfo.h"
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
    template <typename Function>
    struct Entry {
        bool filled = false;
        std::string text;
        Function function;

        void Clear() { *this = Entry(); }
    };

    template <typename Function, typename Compile>
    static Function Cached(Entry<Function>& entry, const std::string& formula, Compile compile) {
        if (entry.filled && entry.text == formula) {
            return entry.function;
        }
        Function compiled = compile();
        entry.filled = true;
        entry.text = formula;
        entry.function = compiled;
        return compiled;
    }

    FormulaEngine& engine_;
    Entry<EmergencyChanceFunction> emergency_;
    Entry<BarrelChanceFunction> ads_;
    Entry<BarrelChanceFunction> regular_;
    Entry<AmountFunction> trashCoins_;
    Entry<RewardWeightFunction> rewardWeight_;
    Entry<CoefficientFunction> coefficient_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::balance
