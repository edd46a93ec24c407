#include "balance/GlobalConfigsForFormula.h"

#include "platform/reflect/InstantiateType.h"

#include "config/GlobalConfigContainer.h"
#include "userdata/GlobalUserDataContainer.h"

namespace tobrins::balance {

const config::MagicLevelConfig& GlobalConfigsForFormula::Magic() const {
    const std::int32_t level = globalUserData_->GlobalResources().ReadOnly().MagicLevel.GetLevel();
    return globalConfigs_->MagicLevelsConfig().GetLevelSafe(level);
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::GlobalConfigsForFormula)
