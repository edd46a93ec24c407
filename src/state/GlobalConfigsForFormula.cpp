#include "state/GlobalConfigsForFormula.h"

#include "platform/reflect/InstantiateType.h"

#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::state {

const config::MagicLevelConfig& GlobalConfigsForFormula::Magic() const {
    const std::int32_t level = globalUserData_->GlobalResources().ReadOnly().MagicLevel.GetLevel();
    return globalConfigs_->MagicLevelsConfig().GetLevelSafe(level);
}

}  // namespace tobrins::state

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::state::GlobalConfigsForFormula)
