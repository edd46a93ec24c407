#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/EventCardReward.h"
#include "config/EventChestReward.h"
#include "config/EventCompassReward.h"
#include "config/EventCrystalReward.h"
#include "config/EventElixirReward.h"
#include "config/EventGemReward.h"
#include "config/EventMysteryPageReward.h"
#include "config/EventRandomCardReward.h"
#include "config/EventRandomScrollReward.h"
#include "config/EventRewardType.h"
#include "config/EventTemporaryNoAdsReward.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward entry of an event's tables (key, crown and rating rewards, swaps).
struct EventRewardConfig {
    static constexpr std::string_view EntryLogFeature = "EventRewards";

    EventRewardType Type = EventRewardType::Gem;
    // An amount or a formula text; for a time without ads, its duration.
    std::string Amount;
    // Only cards have one.
    common::RarityType Rarity = common::RarityType::Common;
    // The card's or the chest's id.
    std::string Id;

    // The typed forms. Each copies what its kind uses and none looks at Type: the caller has
    // chosen the form by it.
    EventGemReward GetAsGemReward() const { return {Amount}; }
    EventCompassReward GetAsCompassReward() const { return {Amount}; }
    EventMysteryPageReward GetAsMysteryPageReward() const { return {Amount}; }
    EventRandomScrollReward GetAsRandomScrollReward() const { return {Amount}; }
    EventRandomCardReward GetAsRandomCardReward() const { return {Amount}; }
    EventElixirReward GetAsElixirReward() const { return {Amount}; }
    EventCrystalReward GetAsCrystalReward() const { return {Amount}; }
    EventCardReward GetAsCardReward() const { return {Amount, Rarity, Id}; }
    EventChestReward GetAsChestReward() const { return {Id}; }
    EventTemporaryNoAdsReward GetAsTemporaryNoAdsReward() const { return {Amount}; }

    // An entry without a known kind, or a card without a known rarity, would pay something else
    // than the table means: such an entry is not read.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const EventRewardConfig&, const EventRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventRewardConfig>& type) {
        type.Name("EventRewardConfig")
            .Field("Type", &EventRewardConfig::Type, "type")
            .Field("Amount", &EventRewardConfig::Amount, "amount")
            .Field("Rarity", &EventRewardConfig::Rarity, "rarity")
            .Field("Id", &EventRewardConfig::Id, "id");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventRewardConfig)
