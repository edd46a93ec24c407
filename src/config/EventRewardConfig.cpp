#include "config/EventRewardConfig.h"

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
