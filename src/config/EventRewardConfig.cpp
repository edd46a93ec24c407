#include "config/EventRewardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <optional>

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

std::string EventRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    const std::optional<EventRewardType> type =
        ConfigEntryCheck::EnumMember<EventRewardType>(entry, "type", problem);
    if (!type) {
        return problem;
    }
    if (*type == EventRewardType::Card &&
        !ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem)) {
        return problem;
    }
    return {};
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::EventRewardConfig)
