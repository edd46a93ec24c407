/*
 * Turns an adventure cell into a ready-to-pay reward. Query finds the zone's list, takes from
 * GetPattern a test for the cell and picks the first entry that passes it with the same premium
 * status. If none does, TryGetDefaultConfig may supply one for chests and time potions.
 * CreateRewardInfo then adds the id the cell type calls for, and ConvertToUniversal keeps only the
 * parts that matter for the reward's kind. Nothing is stored between calls.
 */
#include "adventure/AdventureRewardsConfig.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "adventure/AdventureEntityExtensions.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

using common::EntityType;
using common::RarityType;
using config::UniversalRewardType;
using platform::log::Logger;

namespace {

// Relies on the chest types standing together in EntityType, from wooden to royal; a type inserted
// between them would count as a chest.
bool IsAdventureChest(EntityType type) {
    return type >= EntityType::AdventureWoodenChest && type <= EntityType::AdventureRoyalChest;
}

bool IsAdventureTimePotion(EntityType type) {
    return type >= EntityType::AdventureTimePotionOneHour &&
           type <= EntityType::AdventureTimePotionTwelveHour;
}

// An empty result means the type is no card, which GetPattern uses to choose between its two kinds
// of test.
std::optional<RarityType> AdventureCardRarity(EntityType type) {
    switch (type) {
        case EntityType::AdventureCommonCard:
            return RarityType::Common;
        case EntityType::AdventureUncommonCard:
            return RarityType::Uncommon;
        case EntityType::AdventureRareCard:
            return RarityType::Rare;
        case EntityType::AdventureLegendaryCard:
            return RarityType::Legendary;
        case EntityType::AdventureMagicCard:
            return RarityType::Magical;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<meta::rewards::UniversalRewardConfig> AdventureRewardsConfig::Query(
    std::int32_t zone, const AdventureEntity& entity, const std::string& source) const {
    const auto rewards = find(zone);
    // An unknown zone ends the query before the defaults are tried, so even a chest cell gets
    // nothing there.
    if (rewards == end()) {
        Logger::Error("Adventure> Configs with zone number {} not found.", zone);
        return std::nullopt;
    }
    const auto pattern = GetPattern(entity);
    std::optional<AdventureRewardConfig> config;
    const auto found = std::find_if(rewards->second.begin(), rewards->second.end(),
                                    [&](const AdventureRewardConfig& candidate) {
                                        // Premium status must be equal, not merely allowed. With a
                                        // plain gem entry of "5" followed by a premium one of
                                        // "20", a premium gem cell skips the first and gets "20".
                                        return pattern(candidate) && candidate.IsPremium == entity.IsPremium;
                                    });
    if (found != rewards->second.end()) {
        config = *found;
    } else {
        config = TryGetDefaultConfig(entity);
    }
    if (!config) {
        Logger::Error(
            "{}{}{}{}{}", "Adventure> Config for Enity NOT FOUND:\n", fmt::format("Zone: {}; ", zone),
            fmt::format("EntityType: {};", AdventureEntityExtensions::TypeName(entity.EntityType)),
            fmt::format("Entity Premium Status: {};", entity.IsPremium ? "True" : "False"),
            fmt::format("Entity Lock Status: {}.", AdventureEntityExtensions::StateName(entity.State)));
        return std::nullopt;
    }
    return ConvertToUniversal(CreateRewardInfo(entity, *config), source);
}

// Copies the cell's premium status into the entry, so a default agrees with its cell just as a
// listed entry does.
std::optional<AdventureRewardConfig> AdventureRewardsConfig::TryGetDefaultConfig(
    const AdventureEntity& entity) {
    UniversalRewardType type = UniversalRewardType::None;
    if (IsAdventureChest(entity.EntityType)) {
        type = UniversalRewardType::Chest;
    } else if (IsAdventureTimePotion(entity.EntityType)) {
        type = UniversalRewardType::TimePotion;
    } else {
        return std::nullopt;
    }
    AdventureRewardConfig config;
    config.IsPremium = entity.IsPremium;
    config.Type = type;
    config.Rarity = RarityType::Common;
    config.Amount = "1";
    return config;
}

// Sets QueryId from the cell's type, not from the entry, since an entry says only Chest or
// TimePotion: an iron chest gets "Iron_chest_main", a four-hour potion "5".
AdventureRewardsConfig::AdventureRewardInfo AdventureRewardsConfig::CreateRewardInfo(
    const AdventureEntity& entity, const AdventureRewardConfig& config) {
    AdventureRewardInfo info{config, common::RareItemType::Undefined, std::string()};
    switch (entity.EntityType) {
        case EntityType::AdventureWoodenChest:
            info.QueryId = "Wooden_chest_main";
            break;
        case EntityType::AdventureIronChest:
            info.QueryId = "Iron_chest_main";
            break;
        case EntityType::AdventureForgedChest:
            info.QueryId = "Forgen_chest_main";
            break;
        case EntityType::AdventureSilverChest:
            info.QueryId = "Silver_chest_main";
            break;
        case EntityType::AdventureGoldChest:
            info.QueryId = "Golden_chest_main";
            break;
        case EntityType::AdventureRoyalChest:
            info.QueryId = "Royal_chest_main";
            break;
        case EntityType::AdventureTimePotionOneHour:
            info.QueryId = "4";
            break;
        case EntityType::AdventureTimePotionFourHour:
            info.QueryId = "5";
            break;
        case EntityType::AdventureTimePotionTwelveHour:
            info.QueryId = "6";
            break;
        // These cells need no id. They are listed so that they do not reach the error line under
        // default.
        case EntityType::AdventureGem:
        case EntityType::AdventureElixir:
        case EntityType::AdventureMysteryPage:
        case EntityType::AdventureScrolls:
        case EntityType::AdventureJettons:
        case EntityType::AdventureCrystal:
        case EntityType::AdventureCommonCard:
        case EntityType::AdventureUncommonCard:
        case EntityType::AdventureRareCard:
        case EntityType::AdventureLegendaryCard:
        case EntityType::AdventureMagicCard:
            break;
        default:
            Logger::Error("EntityType {} not supported in Adventure.",
                          AdventureEntityExtensions::TypeName(entity.EntityType));
            break;
    }
    return info;
}

// The id is passed on for chests and time potions only, and the rarity for random cards only. A
// gem entry marked Rare therefore comes out as Common with an empty id. Amount goes in as the
// value formula, still as text.
meta::rewards::UniversalRewardConfig AdventureRewardsConfig::ConvertToUniversal(
    const AdventureRewardInfo& info, const std::string& source) {
    const UniversalRewardType type = info.Config.Type;
    std::string id;
    RarityType rarity = RarityType::Common;
    if (type == UniversalRewardType::Chest || type == UniversalRewardType::TimePotion) {
        id = info.QueryId;
    } else if (type == UniversalRewardType::RandomCard) {
        rarity = info.Config.Rarity;
    }
    return meta::rewards::UniversalRewardConfig(type, info.Config.Amount, source, std::move(id), rarity,
                                                common::RareItemType::Undefined, std::nullopt, 1.0F,
                                                common::AdventureVisualTypes::Maya);
}

std::function<bool(const AdventureRewardConfig&)> AdventureRewardsConfig::GetPattern(
    const AdventureEntity& entity) {
    const EntityType type = entity.EntityType;
    if (const std::optional<RarityType> rarity = AdventureCardRarity(type)) {
        // The rarity is captured by value because the returned function outlives this local
        // variable.
        return [rarity = *rarity](const AdventureRewardConfig& config) {
            return config.Type == UniversalRewardType::RandomCard && config.Rarity == rarity;
        };
    }
    // The range test depends on the order of EntityType, and the gate is excluded by name. The
    // function returned here rejects every entry, so Query needs no special case and goes on to
    // the default.
    if (type < EntityType::AdventureGem || type > EntityType::AdventureTimePotionTwelveHour ||
        type == EntityType::AdventureGate) {
        Logger::Error("EntityType {} not supported in Adventure.", AdventureEntityExtensions::TypeName(type));
        return [](const AdventureRewardConfig&) { return false; };
    }
    const UniversalRewardType kind = AdventureEntityExtensions::ToUniversalRewardType(type);
    return [kind](const AdventureRewardConfig& config) { return config.Type == kind; };
}

}  // namespace tobrins::adventure

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventureRewardConfig)
