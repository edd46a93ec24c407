/*
 * Translates the entity type of an adventure cell into the general reward kind, and turns types
 * and states into text for log lines. The mapping is a plain switch whose fallback logs the type
 * through the same name lookup. Nothing is stored, so the functions can be called in any order.
 */
#include "adventure/AdventureEntityExtensions.h"

#include <cstdint>
#include <string>

#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::adventure {

using common::EntityType;
using config::UniversalRewardType;

// Only the type counts: a cell gives the same kind whatever its state and whether or not it is
// premium.
config::UniversalRewardType AdventureEntityExtensions::ToUniversalRewardType(const AdventureEntity& entity) {
    return ToUniversalRewardType(entity.EntityType);
}

config::UniversalRewardType AdventureEntityExtensions::ToUniversalRewardType(EntityType type) {
    switch (type) {
        case EntityType::AdventureGem:
            return UniversalRewardType::Gem;
        case EntityType::AdventureElixir:
            return UniversalRewardType::Elixir;
        case EntityType::AdventureMysteryPage:
            return UniversalRewardType::MysteryPage;
        case EntityType::AdventureScrolls:
            return UniversalRewardType::RandomScroll;
        case EntityType::AdventureJettons:
            return UniversalRewardType::Jetton;
        case EntityType::AdventureCrystal:
            return UniversalRewardType::Crystal;
        // All six chests give the same kind, so the tier is lost in the result. Code that needs it
        // must still look at the entity type; the same goes for the cards and time potions below.
        case EntityType::AdventureWoodenChest:
        case EntityType::AdventureIronChest:
        case EntityType::AdventureForgedChest:
        case EntityType::AdventureSilverChest:
        case EntityType::AdventureGoldChest:
        case EntityType::AdventureRoyalChest:
            return UniversalRewardType::Chest;
        case EntityType::AdventureCommonCard:
        case EntityType::AdventureUncommonCard:
        case EntityType::AdventureRareCard:
        case EntityType::AdventureLegendaryCard:
        case EntityType::AdventureMagicCard:
            return UniversalRewardType::RandomCard;
        case EntityType::AdventureTimePotionOneHour:
        case EntityType::AdventureTimePotionFourHour:
        case EntityType::AdventureTimePotionTwelveHour:
            return UniversalRewardType::TimePotion;
        // New reward cells need a case above, or they end up here and count as holding no reward.
        default:
            platform::log::Logger::Error("EntityType {} not supported in Adventure.", TypeName(type));
            return UniversalRewardType::None;
    }
}

namespace {

// Looks the value up in the enum's reflection data. A value without a registered name, say 42,
// comes back as the text "42", so a damaged or newer number still shows up in the log.
template <typename E>
std::string AdventureEnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const std::string* name = platform::reflect::EnumInfoOf<E>().NameOf(number);
    return name != nullptr ? *name : std::to_string(number);
}

}  // namespace

std::string AdventureEntityExtensions::TypeName(EntityType type) {
    return AdventureEnumName(type);
}

std::string AdventureEntityExtensions::StateName(AdventureEntityState state) {
    return AdventureEnumName(state);
}

}  // namespace tobrins::adventure
