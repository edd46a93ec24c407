/*
 * Pins how a cell on the adventure map is turned into a reward by the zone's reward list, and how
 * the config tables read their JSON. A query picks the list by zone, derives the reward kind from
 * the cell type, then takes the first entry that fits, or a built-in default for chests and
 * potions. Failures give an empty result and an error in the log, which a capture made for the
 * single case checks. The last test parses the reward, premium pass and zone tables from text and
 * tries their lookups, including absent and repeated keys.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureEntityExtensions.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureZoneConfigsNew.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::adventure {
namespace {

using common::EntityType;
using common::RarityType;
using config::UniversalRewardType;
using platform::log::LogLevel;

// Zone is 1 in every entry built here, even in the list for zone 2 below. Query still finds that
// list, so the map's key picks the zone.
AdventureRewardConfig Entry(UniversalRewardType type, std::string amount, bool premium = false,
                            RarityType rarity = RarityType::Common) {
    return AdventureRewardConfig{1, premium, type, rarity, std::move(amount)};
}

// The state shows up in the log line of a failed query, as Entity Lock Status: Unlocked.
AdventureEntity Cell(EntityType type, bool premium = false) {
    AdventureEntity cell;
    cell.EntityType = type;
    cell.IsPremium = premium;
    cell.GridPosition = {4, 17};
    cell.State = AdventureEntityState::Unlocked;
    return cell;
}

// Zone 1: a rare card before a common one, two gem entries (the first with a rarity gems ignore), a
// premium gem after an ordinary one, a premium chest; zone 2 has a list without chests, gems or
// potions.
AdventureRewardsConfig Rewards() {
    // List order is part of the data because the first match wins: swapping the gem entries 10 and
    // 20 would change what a gem cell gets.
    AdventureRewardsConfig config;
    config.insert_or_assign(1, std::vector<AdventureRewardConfig>{
                                   Entry(UniversalRewardType::RandomCard, "3", false, RarityType::Rare),
                                   Entry(UniversalRewardType::RandomCard, "2", false, RarityType::Common),
                                   Entry(UniversalRewardType::Gem, "10", false, RarityType::Rare),
                                   Entry(UniversalRewardType::Gem, "20"),
                                   Entry(UniversalRewardType::Gem, "30", true),
                                   Entry(UniversalRewardType::Chest, "2", true),
                                   Entry(UniversalRewardType::RandomScroll, "4"),
                                   Entry(UniversalRewardType::RandomCard, "9", true, RarityType::Magical),
                               });
    config.insert_or_assign(2, std::vector<AdventureRewardConfig>{Entry(UniversalRewardType::Elixir, "500")});
    return config;
}

// A match needs the right kind and the same premium flag, plus the same rarity for cards. Without
// one, a chest or potion cell falls back to an amount of 1, with the chest name or potion slot
// taken from the cell type. For example, the ordinary wooden chest in zone 1 meets only a premium
// chest entry of 2, skips it and gets 1.
TEST(AdventureRewardsConfigTest, QueryFindsTheFirstEntryOfTheCellsPatternAndPremiumFlag) {
    struct Case {
        const char* what;
        std::int32_t zone;
        EntityType type;
        bool premium;
        UniversalRewardType kind;
        std::string amount;
        std::string id;
        RarityType rarity;
    };
    const std::vector<Case> cases{
        {"a common card skips the rare entry", 1, EntityType::AdventureCommonCard, false,
         UniversalRewardType::RandomCard, "2", "", RarityType::Common},
        {"a gem ignores the entry's rarity; the first gem wins", 1, EntityType::AdventureGem, false,
         UniversalRewardType::Gem, "10", "", RarityType::Common},
        {"a premium gem takes the premium entry", 1, EntityType::AdventureGem, true, UniversalRewardType::Gem,
         "30", "", RarityType::Common},
        {"a magic card keeps its rarity", 1, EntityType::AdventureMagicCard, true,
         UniversalRewardType::RandomCard, "9", "", RarityType::Magical},
        {"a chest entry names the chest by the cell", 1, EntityType::AdventureRoyalChest, true,
         UniversalRewardType::Chest, "2", "Royal_chest_main", RarityType::Common},
        {"a chest without an entry gets one chest", 2, EntityType::AdventureForgedChest, false,
         UniversalRewardType::Chest, "1", "Forgen_chest_main", RarityType::Common},
        {"an ordinary chest never takes the premium entry", 1, EntityType::AdventureWoodenChest, false,
         UniversalRewardType::Chest, "1", "Wooden_chest_main", RarityType::Common},
        {"a potion without an entry gets one of its slot", 2, EntityType::AdventureTimePotionTwelveHour,
         false, UniversalRewardType::TimePotion, "1", "6", RarityType::Common},
        {"the one-hour potion's slot", 1, EntityType::AdventureTimePotionOneHour, false,
         UniversalRewardType::TimePotion, "1", "4", RarityType::Common},
        {"scrolls", 1, EntityType::AdventureScrolls, false, UniversalRewardType::RandomScroll, "4", "",
         RarityType::Common},
    };
    const AdventureRewardsConfig config = Rewards();
    for (const Case& test : cases) {
        // A new capture per case ties the error count at the end to that case. Falling back to a
        // default must not log an error.
        platform::log::ScopedLogCapture log;
        const std::optional<meta::rewards::UniversalRewardConfig> reward =
            config.Query(test.zone, Cell(test.type, test.premium), "adventureStandard");
        ASSERT_TRUE(reward.has_value()) << test.what;
        EXPECT_EQ(reward->Type, test.kind) << test.what;
        EXPECT_EQ(reward->ValueFormula, test.amount) << test.what;
        EXPECT_EQ(reward->Id, test.id) << test.what;
        // A gem reward reports Common although its entry says Rare, while a card keeps the rarity
        // it was matched by.
        EXPECT_EQ(reward->Rarity, test.rarity) << test.what;
        EXPECT_EQ(reward->Source, "adventureStandard") << test.what;
        EXPECT_EQ(reward->Multiplier, 1.0F) << test.what;
        EXPECT_EQ(reward->ItemType, common::RareItemType::Undefined) << test.what;
        EXPECT_EQ(reward->AdventureVisualType, common::AdventureVisualTypes::Maya) << test.what;
        EXPECT_FALSE(reward->LevelFormula.has_value()) << test.what;
        EXPECT_FALSE(reward->IsCorrupted()) << test.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << test.what;
    }
}

// The expected text tells three failures apart: no such zone, no matching entry, and a cell type
// without a reward kind. The zone is looked up first, so an iron chest in zone 9 gets nothing,
// whereas a forged chest in zone 2, whose list merely lacks chests, gets the default.
TEST(AdventureRewardsConfigTest, QueryFailsWithItsLogLine) {
    struct Case {
        const char* what;
        std::int32_t zone;
        EntityType type;
        bool premium;
        std::string logged;
    };
    // Zone 1 does have a scroll entry of 4, but it is an ordinary one, so the premium scroll cell
    // fails. Its cards are Rare, Common and Magical, which leaves the uncommon card without a
    // match.
    const std::vector<Case> cases{
        {"a premium cell never takes an ordinary entry", 1, EntityType::AdventureScrolls, true,
         "Adventure> Config for Enity NOT FOUND:\nZone: 1; EntityType: AdventureScrolls;Entity Premium "
         "Status: True;Entity Lock Status: Unlocked."},
        {"a gem cell without an entry has no default", 2, EntityType::AdventureGem, false,
         "Adventure> Config for Enity NOT FOUND:\nZone: 2; EntityType: AdventureGem;Entity Premium Status: "
         "False;Entity Lock Status: Unlocked."},
        {"an uncommon card finds no entry of its rarity", 1, EntityType::AdventureUncommonCard, false,
         "EntityType: AdventureUncommonCard;"},
        {"a missing zone fails before any default", 9, EntityType::AdventureIronChest, false,
         "Adventure> Configs with zone number 9 not found."},
        {"a missing zone, a potion cell", 9, EntityType::AdventureTimePotionFourHour, false,
         "Adventure> Configs with zone number 9 not found."},
        {"the gate holds no reward", 1, EntityType::AdventureGate, false,
         "EntityType AdventureGate not supported in Adventure."},
    };
    const AdventureRewardsConfig config = Rewards();
    for (const Case& test : cases) {
        platform::log::ScopedLogCapture log;
        EXPECT_FALSE(config.Query(test.zone, Cell(test.type, test.premium), "adventurePremium").has_value())
            << test.what;
        EXPECT_TRUE(log.Contains(test.logged, LogLevel::Error)) << test.what;
    }
}

TEST(AdventureRewardsConfigTest, QueryTakesACellNamedWithItsZone) {
    // Query also takes one object in place of zone and cell. A struct local to this test will do,
    // so the members are found by the names Zone and Entity, and renaming either would stop this
    // from compiling.
    struct NamedCell {
        std::int32_t Zone;
        AdventureEntity Entity;
    };
    const std::optional<meta::rewards::UniversalRewardConfig> reward =
        Rewards().Query(NamedCell{2, Cell(EntityType::AdventureElixir)}, "none");
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->ValueFormula, "500");
    EXPECT_EQ(reward->Source, "none");
}

// Different chests share one kind, as do different cards and potions; the reward's id or rarity is
// what sets them apart.
TEST(AdventureRewardsConfigTest, EveryCellTypeHasItsRewardKind) {
    const std::vector<std::pair<EntityType, UniversalRewardType>> cases{
        {EntityType::AdventureGem, UniversalRewardType::Gem},
        {EntityType::AdventureElixir, UniversalRewardType::Elixir},
        {EntityType::AdventureMysteryPage, UniversalRewardType::MysteryPage},
        {EntityType::AdventureScrolls, UniversalRewardType::RandomScroll},
        {EntityType::AdventureJettons, UniversalRewardType::Jetton},
        {EntityType::AdventureCrystal, UniversalRewardType::Crystal},
        {EntityType::AdventureWoodenChest, UniversalRewardType::Chest},
        {EntityType::AdventureRoyalChest, UniversalRewardType::Chest},
        {EntityType::AdventureCommonCard, UniversalRewardType::RandomCard},
        {EntityType::AdventureMagicCard, UniversalRewardType::RandomCard},
        {EntityType::AdventureTimePotionOneHour, UniversalRewardType::TimePotion},
        {EntityType::AdventureTimePotionTwelveHour, UniversalRewardType::TimePotion},
    };
    for (const auto& [type, kind] : cases) {
        EXPECT_EQ(AdventureEntityExtensions::ToUniversalRewardType(Cell(type)), kind)
            << static_cast<int>(type);
    }
    // Types that hold no reward give None and an error in the log, so a caller has to check for
    // None. The conversion is given a bare type here and a whole cell above.
    for (const EntityType other : {EntityType::AdventureGate, EntityType::Decoration, EntityType::Rock}) {
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(AdventureEntityExtensions::ToUniversalRewardType(other), UniversalRewardType::None);
        EXPECT_TRUE(log.Contains("not supported in Adventure.", LogLevel::Error));
    }
}

TEST(AdventureRewardsConfigTest, TheNewVariantsReadTheSameForm) {
    // The quoted key becomes an integer zone. Enum values are read from numbers: kind 7 is
    // RandomCard and rarity 4 is Legendary, so renumbering either enum would change what existing
    // configs mean.
    const auto rewards = platform::json::FromJson<AdventureRewardsConfigNew>(
        R"({"3": [{"zone": 3, "premium": true, "type": 7, "rarity": 4, "amount": "2"}]})");
    ASSERT_TRUE(rewards.has_value());
    EXPECT_EQ(rewards->find(3)->second.front(),
              (AdventureRewardConfig{3, true, UniversalRewardType::RandomCard, RarityType::Legendary, "2"}));

    // The edge cases are in the data: zone 1 has an empty list, the id plus occurs in two zones,
    // and the zone 3 pass leaves out price and content but must still load.
    const auto passes = platform::json::FromJson<AdventurePremiumPassesConfigNew>(R"({
        "1": [],
        "2": [{"price": 2.99, "id": "base", "zone": 2, "androidId": "com.p.base",
               "content": [{"rewardType": "PremiumPass", "rewardId": "Zone2"}]},
              {"price": 5.99, "id": "plus", "zone": 2, "content": []}],
        "3": [{"id": "plus", "zone": 3}]})");
    ASSERT_TRUE(passes.has_value());
    // An empty list is answered like an absent zone, with a null pointer, so a caller that gets a
    // list can count on at least one pass.
    EXPECT_EQ(passes->Query(1), nullptr);
    EXPECT_EQ(passes->Query(7), nullptr);
    ASSERT_NE(passes->Query(2), nullptr);
    EXPECT_EQ(passes->Query(2)->size(), 2u);
    ASSERT_NE(passes->Query("plus"), nullptr);
    // For an id used twice the earlier zone answers: plus is in zones 2 and 3, and the result is
    // the pass of zone 2.
    EXPECT_EQ(passes->Query("plus")->ZoneNumber, 2);
    // The offer id comes from androidId in the text, not from id, which serves as the lookup key.
    EXPECT_EQ(passes->Query("base")->OfferId, "com.p.base");
    EXPECT_EQ(passes->Query("base")->Content.front().RewardType, UniversalRewardType::PremiumPass);
    EXPECT_EQ(passes->Query("none"), nullptr);

    const auto zones = platform::json::FromJson<AdventureZoneConfigsNew>(R"({
        "1": {"zone": 1, "visual": 1, "localizationKey": "A", "obstaclesCountRequirement": 0},
        "2": {"zone": 2, "visual": 3, "localizationKey": "B", "obstaclesCountRequirement": 12},
        "3": {"zone": 3, "visual": 1, "localizationKey": "C", "obstaclesCountRequirement": 30}})");
    ASSERT_TRUE(zones.has_value());
    ASSERT_NE(zones->Query(2), nullptr);
    EXPECT_EQ(zones->Query(2)->ObstaclesCountRequirement, 12);
    EXPECT_EQ(zones->Query(2)->VisualType, common::AdventureVisualTypes::Japan);
    EXPECT_EQ(zones->Query(4), nullptr);
    // Lookup by theme gives the first zone that has it. Zones 1 and 3 both use visual 1, which is
    // Vikings, and A is the key of zone 1. A theme that no zone uses gives null.
    EXPECT_EQ(zones->Query(common::AdventureVisualTypes::Vikings)->LocalizationKey, "A");
    EXPECT_EQ(zones->Query(common::AdventureVisualTypes::England), nullptr);
}

}  // namespace
}  // namespace tobrins::adventure
