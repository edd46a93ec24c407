#include "config/ConesRewardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string ConesRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "rewardType", problem);
    return problem;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ConesRewardConfig)
