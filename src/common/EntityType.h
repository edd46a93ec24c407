/*
 * Gives each entity kind a fixed number and registers a text name for it with the reflection
 * builder. The enum and Describe are two hand-kept lists in the same order, so a new kind needs an
 * entry in both.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The kind each concrete entity class answers. Saved files and analytics store the number: never
// renumber. 28 and 30 to 50 have no field class (a reserved kind and the adventure map's kinds).
enum class EntityType : std::int32_t {
    // Zero is a real kind, so a value-initialised EntityType reads as Worker. There is no
    // enumerator for "no entity"; code that needs that state has to keep it separately.
    Worker = 0,
    Dynamite = 1,
    Barrel = 2,
    MysteryBarrel = 3,
    Rock = 4,
    Portal = 5,
    Shaft = 6,
    Gate = 7,
    // The kinds named InRock run from 8 to 16, but CrystalInRock is 26, so a range test on 8 to 16
    // misses it.
    ElixirInRock = 8,
    GemInRock = 9,
    KeyInRock = 10,
    CrownInRock = 11,
    // Five separate chest kinds in rock, 12 to 16, stand against the single Chest = 22 outside it,
    // so the number of the loose kind does not tell which chest it is.
    WoodenChestInRock = 12,
    IronChestInRock = 13,
    ForgedChestInRock = 14,
    SilverChestInRock = 15,
    GoldChestInRock = 16,
    Coin = 17,
    // Elixir, Gem, Key and Crown are each 10 above their InRock kinds, as in 8 and 18. The rule
    // stops there: Crystal is only 1 above CrystalInRock, so converting by arithmetic would go
    // wrong.
    Elixir = 18,
    Gem = 19,
    Key = 20,
    Crown = 21,
    Chest = 22,
    Cannon = 23,
    Decoration = 24,
    Cone = 25,
    CrystalInRock = 26,
    Crystal = 27,
    CompositeEntity = 28,
    // Lies above the reserved 28, so the kinds with a field class are 0 to 27 and 29, not one
    // unbroken range.
    Wizard = 29,
    // From here to 50 the numbers belong to the adventure map. They do not follow the order of the
    // field kinds: Gem is 19 and Elixir 18, but AdventureGem is 30 and AdventureElixir 32.
    AdventureGem = 30,
    AdventureGate = 31,
    AdventureElixir = 32,
    AdventureMysteryPage = 33,
    AdventureScrolls = 34,
    AdventureJettons = 35,
    AdventureCrystal = 36,
    AdventureWoodenChest = 37,
    AdventureIronChest = 38,
    AdventureForgedChest = 39,
    AdventureSilverChest = 40,
    AdventureGoldChest = 41,
    AdventureRoyalChest = 42,
    AdventureCommonCard = 43,
    AdventureUncommonCard = 44,
    AdventureRareCard = 45,
    AdventureLegendaryCard = 46,
    AdventureMagicCard = 47,
    AdventureTimePotionOneHour = 48,
    AdventureTimePotionFourHour = 49,
    AdventureTimePotionTwelveHour = 50,
};

// The names are string literals of their own, so renaming an enumerator does not change its
// registered name. As the function is defined in a header, inline lets several source files
// include it without clashing definitions.
inline void Describe(platform::reflect::EnumBuilder<EntityType>& type) {
    type.Name("EntityType")
        .Value("Worker", EntityType::Worker)
        .Value("Dynamite", EntityType::Dynamite)
        .Value("Barrel", EntityType::Barrel)
        .Value("MysteryBarrel", EntityType::MysteryBarrel)
        .Value("Rock", EntityType::Rock)
        .Value("Portal", EntityType::Portal)
        .Value("Shaft", EntityType::Shaft)
        .Value("Gate", EntityType::Gate)
        .Value("ElixirInRock", EntityType::ElixirInRock)
        .Value("GemInRock", EntityType::GemInRock)
        .Value("KeyInRock", EntityType::KeyInRock)
        .Value("CrownInRock", EntityType::CrownInRock)
        .Value("WoodenChestInRock", EntityType::WoodenChestInRock)
        .Value("IronChestInRock", EntityType::IronChestInRock)
        .Value("ForgedChestInRock", EntityType::ForgedChestInRock)
        .Value("SilverChestInRock", EntityType::SilverChestInRock)
        .Value("GoldChestInRock", EntityType::GoldChestInRock)
        .Value("Coin", EntityType::Coin)
        .Value("Elixir", EntityType::Elixir)
        .Value("Gem", EntityType::Gem)
        .Value("Key", EntityType::Key)
        .Value("Crown", EntityType::Crown)
        .Value("Chest", EntityType::Chest)
        .Value("Cannon", EntityType::Cannon)
        .Value("Decoration", EntityType::Decoration)
        .Value("Cone", EntityType::Cone)
        .Value("CrystalInRock", EntityType::CrystalInRock)
        .Value("Crystal", EntityType::Crystal)
        .Value("CompositeEntity", EntityType::CompositeEntity)
        .Value("Wizard", EntityType::Wizard)
        .Value("AdventureGem", EntityType::AdventureGem)
        .Value("AdventureGate", EntityType::AdventureGate)
        .Value("AdventureElixir", EntityType::AdventureElixir)
        .Value("AdventureMysteryPage", EntityType::AdventureMysteryPage)
        .Value("AdventureScrolls", EntityType::AdventureScrolls)
        .Value("AdventureJettons", EntityType::AdventureJettons)
        .Value("AdventureCrystal", EntityType::AdventureCrystal)
        .Value("AdventureWoodenChest", EntityType::AdventureWoodenChest)
        .Value("AdventureIronChest", EntityType::AdventureIronChest)
        .Value("AdventureForgedChest", EntityType::AdventureForgedChest)
        .Value("AdventureSilverChest", EntityType::AdventureSilverChest)
        .Value("AdventureGoldChest", EntityType::AdventureGoldChest)
        .Value("AdventureRoyalChest", EntityType::AdventureRoyalChest)
        .Value("AdventureCommonCard", EntityType::AdventureCommonCard)
        .Value("AdventureUncommonCard", EntityType::AdventureUncommonCard)
        .Value("AdventureRareCard", EntityType::AdventureRareCard)
        .Value("AdventureLegendaryCard", EntityType::AdventureLegendaryCard)
        .Value("AdventureMagicCard", EntityType::AdventureMagicCard)
        .Value("AdventureTimePotionOneHour", EntityType::AdventureTimePotionOneHour)
        .Value("AdventureTimePotionFourHour", EntityType::AdventureTimePotionFourHour)
        .Value("AdventureTimePotionTwelveHour", EntityType::AdventureTimePotionTwelveHour);
}

}  // namespace tobrins::common
