#include "balance/GlobalUserDataForFormula.h"

#include "platform/reflect/InstantiateType.h"

#include "userdata/GlobalUserDataContainer.h"

namespace tobrins::balance {

const userdata::StatisticsData& GlobalUserDataForFormula::Statistics() const {
    return globalUserData_->Statistics().ReadOnly();
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::GlobalUserDataForFormula)
