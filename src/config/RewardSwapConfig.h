#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/EventRewardType.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The reward that replaces an event reward of one kind, and the ratio applied to its amount.
struct RewardSwapConfig {
    static constexpr std::string_view EntryLogFeature = "EventRewardsSwap";

    EventRewardType Type = EventRewardType::Gem;
    common::RarityType Rarity = common::RarityType::Common;
    std::string Id;
    float ConvertRatio = 0.0F;

    // A replacement without a known kind, or a card without a known rarity, would pay something
    // else than the table means: such an entry is not read.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const RewardSwapConfig&, const RewardSwapConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RewardSwapConfig>& type) {
        type.Name("RewardSwapConfig")
            .Field("Type", &RewardSwapConfig::Type, "type")
            .Field("Rarity", &RewardSwapConfig::Rarity, "rarity")
            .Field("Id", &RewardSwapConfig::Id, "id")
            .Field("ConvertRatio", &RewardSwapConfig::ConvertRatio, "convertRatio");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RewardSwapConfig)
