#include "config/RewardSwapConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/EventRewardConfig.h"

namespace tobrins::config {

// A replacement is written with the same "type" and "rarity" as the reward it replaces, and
// needs them for the same reason.
std::string RewardSwapConfig::EntryProblem(const platform::json::Value& entry) {
    return EventRewardConfig::EntryProblem(entry);
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::RewardSwapConfig)
