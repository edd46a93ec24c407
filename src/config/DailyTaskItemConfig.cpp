#include "config/DailyTaskItemConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string DailyTaskItemConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    if (!ConfigEntryCheck::EnumMember<DailyTaskType>(entry, "taskType", problem)) {
        return problem;
    }
    const platform::json::Value* reward = ConfigEntryCheck::FindMember(entry, "reward");
    if (reward == nullptr || !reward->IsObject()) {
        return "it has no \"reward\"";
    }
    if (!ConfigEntryCheck::EnumMember<UniversalRewardType>(*reward, "rewardType", problem)) {
        return "its reward: " + problem;
    }
    return {};
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::DailyTaskItemConfig)
