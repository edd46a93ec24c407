#pragma once

#include "balance/FormulaStateVariables.h"
#include "state/GlobalConfigsForFormula.h"
#include "state/GlobalUserDataForFormula.h"
#include "state/UserDataForFormula.h"

namespace tobrins::state {

class GlobalConfigContainer;
class GlobalUserDataContainer;
class SpecificConfigContainer;
class UserDataContainer;

// The views over the containers that formulas read, owned here so that the formula engine only
// sees their descriptions. Each view reads through its container at every call, so formulas keep
// working across the reloads that replace records and configs. Outlives the engine it is given to.
class FormulaStateViews {
public:
    FormulaStateViews(UserDataContainer& userData, const SpecificConfigContainer& configs,
                      GlobalUserDataContainer& globalUserData, const GlobalConfigContainer& globalConfigs);
    FormulaStateViews(const FormulaStateViews&) = delete;
    FormulaStateViews& operator=(const FormulaStateViews&) = delete;

    balance::FormulaStateVariables Variables() const;

private:
    UserDataForFormula userData_;
    const SpecificConfigContainer& configs_;
    GlobalUserDataForFormula globalUserData_;
    GlobalConfigsForFormula globalConfigs_;
};

}  // namespace tobrins::state
