/*
 * Gives formulas read access to the global records through a pointer to their container, with
 * Describe naming what they may read.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "userdata/StatisticsData.h"

namespace tobrins::state {

class GlobalUserDataContainer;

// What formulas see of the records of all modes, as "globalData".
class GlobalUserDataForFormula {
public:
    explicit GlobalUserDataForFormula(state::GlobalUserDataContainer& globalUserData)
        : globalUserData_(&globalUserData) {}

    // Read-only: formulas read "globalData.Statistics.IsNonpayingUser".
    const userdata::StatisticsData& Statistics() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalUserDataForFormula>& type) {
        // Formulas find the property by this string, so renaming it breaks those that use it.
        type.Name("GlobalUserDataForFormula")
            .AllFormulaReadable()
            .Property("Statistics", &GlobalUserDataForFormula::Statistics);
    }

private:
    // Not owned; the container must outlive this object.
    state::GlobalUserDataContainer* globalUserData_;
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::GlobalUserDataForFormula)
