/*
 * Decides whether a raw prize entry may be read: an empty string accepts it, any other text is the
 * problem found. The kind is checked first, since it decides whether a rarity is needed at all.
 */
#include "meta/StorageMiniGameRewardConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <optional>

#include "config/ConfigEntryCheck.h"

namespace tobrins::meta {

namespace {

// A new card kind has to be added here, or its entries would pass without a rarity check.
bool IsCard(config::UniversalRewardType type) {
    return type == config::UniversalRewardType::RandomCard ||
           type == config::UniversalRewardType::SpecificCard ||
           type == config::UniversalRewardType::RequiredSpecificCard;
}

}  // namespace

std::string StorageMiniGameRewardConfig::EntryProblem(const platform::json::Value& entry) {
    std::string problem;
    const std::optional<config::UniversalRewardType> type =
        config::ConfigEntryCheck::EnumMember<config::UniversalRewardType>(entry, "rewardType", problem);
    if (!type) {
        return problem;
    }
    // A Gem entry without a rarity passes, while a RandomCard entry without one is refused.
    if (IsCard(*type) &&
        !config::ConfigEntryCheck::EnumMember<common::RarityType>(entry, "rarity", problem)) {
        return problem;
    }
    return {};
}

}  // namespace tobrins::meta

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::meta::StorageMiniGameRewardConfig)
