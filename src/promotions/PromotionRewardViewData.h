#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/RarityType.h"
#include "config/ChestConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/assets/Sprite.h"

namespace tobrins::promotions {

// How an offer shows a resource reward of its own.
struct ResourceViewData {
    std::string NameKey;
    std::int64_t Amount = 0;
    std::optional<platform::assets::Sprite> Sprite;
    std::int64_t Seconds = 0;

    friend bool operator==(const ResourceViewData&, const ResourceViewData&) = default;
};

// One reward of an offer as its views show it.
struct PromotionRewardViewData {
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    // Seconds for temporary no-ads.
    std::int64_t Amount = 0;
    // Daily rewards: the rewards of each day.
    std::optional<std::vector<PromotionRewardViewData>> DailyRewards;
    // A resource with a picture of its own.
    std::optional<ResourceViewData> Resource;
    // A chest: its config.
    std::optional<config::ChestConfig> Chest;
    // A card: its id ("Random" for a card drawn at random), and the rarity a random card is drawn
    // of.
    std::optional<std::string> CardId;
    common::RarityType CardRarity = common::RarityType::Common;

    // Chests are told apart by their config's id.
    friend bool operator==(const PromotionRewardViewData& left, const PromotionRewardViewData& right) {
        const bool sameChest = left.Chest.has_value() == right.Chest.has_value() &&
                               (!left.Chest.has_value() || left.Chest->Id == right.Chest->Id);
        return left.Type == right.Type && left.Amount == right.Amount &&
               left.DailyRewards == right.DailyRewards && left.Resource == right.Resource && sameChest &&
               left.CardId == right.CardId && left.CardRarity == right.CardRarity;
    }
};

}  // namespace tobrins::promotions
