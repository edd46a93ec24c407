#include "config/StorageMiniGameRewardConfig.h"

#include <optional>

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

namespace {

bool IsCard(UniversalRewardType type) {
    return type == UniversalRewardType::RandomCard || type == UniversalRewardType::SpecificCard ||
           type == UniversalRewardType::RequiredSpecificCard;
}

}  // namespace

std::string StorageMiniGameRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    const std::optional<UniversalRewardType> type =
        ConfigEntryCheck::EnumMember<UniversalRewardType>(entry, "rewardType", problem);
    if (!type) {
        return problem;
    }
    if (IsCard(*type) && !ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem)) {
        return problem;
    }
    return {};
}

}  // namespace tobrins::config
