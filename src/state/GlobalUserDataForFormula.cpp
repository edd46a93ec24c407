#include "state/GlobalUserDataForFormula.h"

#include "platform/reflect/InstantiateType.h"

#include "state/GlobalUserDataContainer.h"

namespace tobrins::state {

const userdata::StatisticsData& GlobalUserDataForFormula::Statistics() const {
    return globalUserData_->Statistics().ReadOnly();
}

}  // namespace tobrins::state

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::state::GlobalUserDataForFormula)
