/*
 * Checks how the item and magic level configs answer look-ups, reading small JSON documents and
 * probing the edges of each list. Levels are places in a list, clamped at both ends, while unlock
 * levels are compared by their number. A look-up that finds nothing answers a shared default, and
 * for items and magic levels it also logs an error, so callers always get a usable object.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using common::LegendaryItemType;
using common::RareItemType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// An entry counts only when its level is strictly below the one asked: level 5 gives nothing for
// an entry of 5, and 6 gives both entries of 5. Rare and legendary items are collected separately,
// and a list absent from the JSON counts as empty.
TEST(ItemsUnlockConfigTest, ItemsUnlockBelowTheLevelAskedInListOrder) {
    const auto unlocks = platform::json::FromJson<ItemsUnlockConfig>(
        R"([{"level":10,"rareItems":["WorkerLimit"]},)"
        R"({"level":5,"rareItems":["ObstacleReward"],"legendaryItems":[]},)"
        R"({"level":10,"legendaryItems":["GeneratorIncome"]},)"
        R"({"level":5,"rareItems":["CriticalHitChance"]}])");
    ASSERT_TRUE(unlocks.has_value());
    // At 11 the WorkerLimit item comes first although it unlocks later than the others, because
    // the result follows the order of the document and is not sorted by level.
    const struct {
        int level;
        std::vector<RareItemType> rare;
        std::vector<LegendaryItemType> legendary;
    } rows[] = {
        {5, {}, {}},
        {6, {RareItemType::ObstacleReward, RareItemType::CriticalHitChance}, {}},
        {10, {RareItemType::ObstacleReward, RareItemType::CriticalHitChance}, {}},
        {11,
         {RareItemType::WorkerLimit, RareItemType::ObstacleReward, RareItemType::CriticalHitChance},
         {LegendaryItemType::GeneratorIncome}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(unlocks->GetUnlockedRareItemsAtLevel(row.level), row.rare) << row.level;
        EXPECT_EQ(unlocks->GetUnlockedLegendaryItemsAtLevel(row.level), row.legendary) << row.level;
    }

    // Exact look-up takes the first entry of the level; the closest is the lowest, earlier first.
    EXPECT_EQ(unlocks->Get(10).RareItems, (std::vector<RareItemType>{RareItemType::WorkerLimit}));
    // Addresses are compared, not contents: a level without an entry has to give the one shared
    // default object. Unlike the look-up by unlocked level, 7 does not fall back to the entries of
    // 5.
    EXPECT_EQ(&unlocks->Get(7), &ItemUnlockConfig::Default());
    EXPECT_EQ(ItemUnlockConfig::Default().Level, 0);
    EXPECT_TRUE(ItemUnlockConfig::Default().RareItems.empty());
    // The entries at index 1 and index 3 both have level 5, the lowest; the earlier one wins. An
    // empty config gives the shared default.
    EXPECT_EQ(&unlocks->GetClosestToUnlock(), &unlocks->Entries[1]);
    EXPECT_EQ(&ItemsUnlockConfig().GetClosestToUnlock(), &ItemUnlockConfig::Default());
}

TEST(ItemConfigsTest, ItemLevelsAreClampedAndAnItemWithoutLevelsGivesTheZeroLevel) {
    const auto rare = platform::json::FromJson<RareItemsConfig>(
        R"({"ObstacleReward":{"type":"ObstacleReward","randomScrollFormula":"1","levels":[)"
        R"({"priceScrolls":5,"bonus":0.1},{"priceScrolls":10,"bonus":0.2},{"priceScrolls":20,"bonus":0.3}]},)"
        R"("WorkerLimit":{"type":"WorkerLimit"}})");
    ASSERT_TRUE(rare.has_value());
    const RareItemConfig& obstacle = rare->GetSafe(RareItemType::ObstacleReward);
    // The highest level is the last index, so three entries give 2 and an item without entries
    // gives -1.
    EXPECT_EQ(obstacle.MaxLevel(), 2);
    const struct {
        // The extremes of int stand beside -1 and 9 to show that clamping holds over the whole
        // range: anything below 0 pays 5 scrolls, anything above 2 pays 20.
        int level;
        int priceScrolls;
    } rows[] = {{-1, 5}, {INT_MIN, 5}, {0, 5}, {1, 10}, {2, 20}, {9, 20}, {INT_MAX, 20}};
    for (const auto& row : rows) {
        EXPECT_EQ(obstacle.GetLevelSafe(row.level).PriceScrolls, row.priceScrolls) << row.level;
    }

    ScopedLogCapture log;
    // The item is present but has no levels, which is a different case from a missing item: the
    // config is found, and only the level look-up logs and answers the default.
    const RareItemConfig& limit = rare->GetSafe(RareItemType::WorkerLimit);
    EXPECT_EQ(limit.MaxLevel(), -1);
    EXPECT_EQ(limit.GetLevelSafe(3), RareItemLevelConfig::Default());
    EXPECT_TRUE(
        log.Contains("Items> Rare item level data not found. Type:WorkerLimit Level:3", LogLevel::Error));

    // The default for a missing item carries the type Undefined, so the name of the item asked for
    // can be found only in the log line.
    const RareItemConfig& missing = rare->GetSafe(RareItemType::CriticalHitChance);
    EXPECT_EQ(missing.Type, RareItemType::Undefined);
    EXPECT_TRUE(missing.Levels.empty());
    EXPECT_TRUE(log.Contains("Items> Rare item config not found. CriticalHitChance", LogLevel::Error));

    const LegendaryItemsConfig legendary;
    EXPECT_TRUE(legendary.GetSafe(LegendaryItemType::GeneratorSpeed).Levels.empty());
    EXPECT_TRUE(log.Contains("Items> Legendary item config not found. GeneratorSpeed", LogLevel::Error));
    LegendaryItemConfig empty;
    empty.Type = LegendaryItemType::GeneratorIncome;
    EXPECT_EQ(empty.GetLevelSafe(0), LegendaryItemLevelConfig::Default());
    EXPECT_TRUE(log.Contains("Items> Legendary item level data not found. Type:GeneratorIncome Level:0"));
}

// These strings are keys looked up elsewhere by exact text, so a renamed enum value or prefix
// would change them. Each is a fixed prefix followed by the type's name.
TEST(ItemConfigsTest, TokensInsertTheItemTypesName) {
    RareItemConfig rare;
    rare.Type = RareItemType::ObstacleReward;
    LegendaryItemConfig legendary;
    legendary.Type = LegendaryItemType::CriticalHitDamageBonus;
    const std::vector<std::pair<std::string, std::string>> rows = {
        {rare.NameToken(), "rare_item_name_ObstacleReward"},
        {rare.DescriptionToken(), "rare_item_description_ObstacleReward"},
        {rare.ParameterToken(), "rare_item_parameter_ObstacleReward"},
        {rare.ParameterFormattingToken(), "rare_item_parameter_format_ObstacleReward"},
        {rare.Icon(), "rare_item_icon_ObstacleReward"},
        {legendary.NameToken(), "legendary_item_name_CriticalHitDamageBonus"},
        {legendary.DescriptionToken(), "legendary_item_description_CriticalHitDamageBonus"},
        {legendary.ParameterToken(), "legendary_item_parameter_CriticalHitDamageBonus"},
        {legendary.ParameterFormattingToken(), "legendary_item_parameter_format_CriticalHitDamageBonus"},
        {legendary.Icon(), "legendary_item_icon_CriticalHitDamageBonus"},
    };
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(MagicLevelsConfigTest, LevelsAreTakenByPlaceInTheListNotByTheirNumber) {
    const auto levels = platform::json::FromJson<MagicLevelsConfig>(
        R"([{"level":1,"magicPoints":0},{"level":2,"magicPoints":100,"chestBonus":0.25},)"
        R"({"level":7,"magicPoints":900,"chestBonus":0.5},{"level":3,"magicPoints":300,"eventBonus":0.1}])");
    ASSERT_TRUE(levels.has_value());
    // Index 2 gives the entry numbered 7 and index 3 the one numbered 3, so neither sorting nor
    // matching by number takes place. Index -5 falls to the first entry and 40 to the last.
    const struct {
        int index;
        int level;
    } rows[] = {{0, 1}, {-5, 1}, {2, 7}, {3, 3}, {40, 3}};
    for (const auto& row : rows) {
        EXPECT_EQ(levels->GetLevelSafe(row.index).Level, row.level) << row.index;
    }
    EXPECT_FLOAT_EQ(levels->GetLevelSafe(1).ChestBonus, 0.25F);
    // The maximum is the greatest level number, 7, and not that of the last entry, which is 3.
    EXPECT_EQ(levels->MaxMagicLevel(), 7);
}

TEST(MagicLevelsConfigTest, AnEmptyListAnswersTheFirstLevelAndSaysSo) {
    const MagicLevelsConfig empty;
    ScopedLogCapture log;
    EXPECT_EQ(empty.GetLevelSafe(4), MagicLevelConfig::Default());
    EXPECT_EQ(MagicLevelConfig::Default().Level, 1);
    EXPECT_FLOAT_EQ(MagicLevelConfig::Default().ChestBonus, 0.0F);
    EXPECT_TRUE(log.Contains("MagicLevel> Magic level data not found. Level:4", LogLevel::Error));
    // An empty list still reports 1, matching the default level, so the maximum is never below the
    // level a look-up returns here.
    EXPECT_EQ(empty.MaxMagicLevel(), 1);
    // One error comes from the level look-up and the other from asking for the maximum.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace tobrins::config
