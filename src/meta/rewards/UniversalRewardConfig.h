#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/AdventureVisualTypes.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
struct ContentConfig;
}

namespace tobrins::meta::rewards {

class IUniversalRewardEvaluator;

// One reward to pay: its kind, the formulas of its amount and level, and what the kind needs to know
// (chest, card, potion slot or daily-reward id, card rarity, scroll item, adventure region). A small
// value, copied wherever it goes.
struct UniversalRewardConfig {
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    // Absent marks a broken reward; an empty text is a valid (zero) amount.
    std::optional<std::string> ValueFormula;
    std::string Source;
    std::string Id;
    common::RarityType Rarity = common::RarityType::Common;
    common::RareItemType ItemType = common::RareItemType::Undefined;
    float Multiplier = 1.0F;
    std::optional<std::string> LevelFormula;
    common::AdventureVisualTypes AdventureVisualType = common::AdventureVisualTypes::Maya;

    UniversalRewardConfig() = default;
    UniversalRewardConfig(config::UniversalRewardType type, std::optional<std::string> valueFormula,
                          std::string source, std::string id, common::RarityType rarity,
                          common::RareItemType itemType, std::optional<std::string> levelFormula,
                          float multiplier, common::AdventureVisualTypes adventureVisualType);
    // A copy whose formulas are replaced by their values now, so that it pays the same later whatever
    // the player's state then. The value already holds the multiplier, so the copy carries 1.
    UniversalRewardConfig(const UniversalRewardConfig& sourceConfig,
                          const IUniversalRewardEvaluator& rewardSystem);
    UniversalRewardConfig(const UniversalRewardConfig&) = default;
    UniversalRewardConfig& operator=(const UniversalRewardConfig&) = default;

    // A config row as a reward: tobrins and dynamites read the row's amount as their level and give one.
    static UniversalRewardConfig FromContent(const config::ContentConfig& rewardConfig,
                                             const std::string& source);

    bool IsCorrupted() const;
    // The multiplier rounded up to a whole number; 0 (logged) when it is no finite number in range.
    std::int32_t ReducedToIntegerMultiplier() const;
    // amount times the multiplier (or its rounded-up whole factor), exact on the multiplier's shortest
    // decimal text and truncated toward zero. A multiplier that is no finite number is logged and
    // gives 0, so a broken config pays nothing rather than a wrong or negative amount.
    platform::numeric::BigInteger ApplyMultiplier(const platform::numeric::BigInteger& amount,
                                                  bool reduceToInt) const;

    friend bool operator==(const UniversalRewardConfig&, const UniversalRewardConfig&) = default;
};

}  // namespace tobrins::meta::rewards
