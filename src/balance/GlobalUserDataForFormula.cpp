#include "balance/GlobalUserDataForFormula.h"

#include "userdata/GlobalUserDataContainer.h"

namespace tobrins::balance {

const userdata::StatisticsData& GlobalUserDataForFormula::Statistics() const {
    return globalUserData_->Statistics().ReadOnly();
}

}  // namespace tobrins::balance
