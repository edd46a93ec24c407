#pragma once

#include <optional>
#include <string>

#include "common/ChestVisualType.h"
#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

// Turns one reward description into what a reward view shows: icon, label token, amount and, for
// chests, the chest's look. Only its input and its answer are declared so far.
class RewardViewInfoService {
public:
    // One reward to show; set once when it is made.
    struct Input {
        UniversalRewardType Type = UniversalRewardType::Gem;
        // The card id or chest id, for the kinds that have one.
        std::optional<std::string> Id;
        // A fixed amount; when absent the amount comes from ValueFormula.
        std::optional<platform::numeric::BigInteger> Value;
        std::optional<std::string> ValueFormula;
        std::optional<common::RarityType> Rarity;
        std::optional<common::RareItemType> ScrollType;
        // The shop slot of a time potion.
        std::optional<std::string> TimePotionSlotId;
        // A chest's look, when it is known without the chest's id.
        std::optional<common::ChestVisualType> ChestType;
        // Replaces the kind's own icon.
        std::optional<std::string> IconSpriteName;
    };

    // What a reward view shows of one reward.
    struct ViewData {
        UniversalRewardType RewardType = UniversalRewardType::Gem;
        platform::numeric::BigInteger Value;
        // A locale key.
        std::string Label;
        std::string SpriteName;
        std::optional<common::ChestVisualType> Chest;
        std::string ChestId;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };
};

}  // namespace tobrins::config
