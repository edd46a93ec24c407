/*
 * Checks a raw JSON reward entry and returns the text of its first problem, or an empty string
 * when it passes.
 */
#include "config/StorageMiniGameRewardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <optional>

#include "config/ConfigEntryCheck.h"

namespace tobrins::config {

namespace {

// A new card reward type must be added here, or its rarity goes unchecked.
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
    // Rarity matters only for cards: a SpecificCard entry without a valid one is reported, while
    // other types pass without it.
    if (IsCard(*type) && !ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem)) {
        return problem;
    }
    return {};
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::StorageMiniGameRewardConfig)
