/*
 * Gives formulas a read-only view of the global user data. The object holds just a pointer to the
 * container; Statistics() goes through it on each read, and Describe() publishes that accessor
 * under the name formula texts use.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "userdata/StatisticsData.h"

namespace tobrins::userdata {
class GlobalUserDataContainer;
}

namespace tobrins::balance {

// What formulas see of the records of all modes, as "globalData".
class GlobalUserDataForFormula {
public:
    explicit GlobalUserDataForFormula(userdata::GlobalUserDataContainer& globalUserData)
        : globalUserData_(&globalUserData) {}

    // Read-only: formulas read "globalData.Statistics.IsNonpayingUser".
    const userdata::StatisticsData& Statistics() const;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalUserDataForFormula>& type) {
        type.Name("GlobalUserDataForFormula")
            .AllFormulaReadable()
            .Property("Statistics", &GlobalUserDataForFormula::Statistics);
    }

private:
    // Not owned: the container must outlive this object.
    userdata::GlobalUserDataContainer* globalUserData_;
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::GlobalUserDataForFormula)
