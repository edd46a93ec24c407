#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/ChestVisualType.h"
#include "config/UniversalRewardType.h"
#include "meta/cones/ConesRewardState.h"

namespace tobrins::meta::cones {

// One reward of the cones line as a row or a bar shows it.
struct ConesRewardViewData {
    // Sprite name of the reward kind's icon; empty for a chest, which shows its model.
    std::string RewardImage{};
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    // The chest's look; Wooden for other kinds.
    common::ChestVisualType ChestType{};
    ConesRewardState RewardState = ConesRewardState::NotClaimed;
    // The reward's query id: the chest id for a chest.
    std::string QueryId{};
    // Its place on the line, from 1.
    std::int32_t RewardNumber = 0;
    // What claiming pays, as readable text.
    std::string RewardCount{};
    bool HasPremium = false;
    bool WithoutPremium = false;
    // A time potion's duration in words; empty for other kinds.
    std::string Time{};
    std::int64_t ConesCountToClaim = 0;

    friend bool operator==(const ConesRewardViewData&, const ConesRewardViewData&) = default;
};

// The premium track of the cones line.
struct ConesPremiumViewData {
    bool HasPremium = false;
    bool IsLogickWithoutPremium = false;
    // Gems the premium grants, in decimal digits.
    std::string HardValue{};
    std::string PremiumId{};
    // Cones modifier + 1 as shortest float text ("2", "1.5").
    std::string ConesMultiplier{};
    // Rewards modifier + 1, same form.
    std::string RewardsMultiplier{};
    // The store's price label.
    std::string Price{};

    friend bool operator==(const ConesPremiumViewData&, const ConesPremiumViewData&) = default;
};

// What a cones bar shows of the line: the cones gathered into the shown segment against its width.
struct ConesProgressbarViewData {
    std::int64_t Current = 0;
    std::int64_t NextReward = 0;
    // Unix seconds of the game clock.
    std::int64_t EndTime = 0;
    bool AllClaimed = false;
    bool WithoutPremium = false;
    bool IsConesEventActive = false;
    bool IsPreFinalState = false;
    // The reward at the end of the shown segment; none when the popup's bar has no next reward.
    std::optional<ConesRewardViewData> RewardViewData{};
    // Only for a line with the premium track.
    std::optional<ConesPremiumViewData> PremiumViewData{};

    friend bool operator==(const ConesProgressbarViewData&, const ConesProgressbarViewData&) = default;
};

}  // namespace tobrins::meta::cones
