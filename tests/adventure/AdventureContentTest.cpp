/*
 * Checks the JSON files under the test source's content directory against each other, so that a
 * map, its rewards, passes, zone configs and art fit together. ReadPack parses a document into its
 * config type and expects a clean log, while Keys reads a document untyped when just its member
 * names matter. The parameterized test walks the zones of a map in ascending order and carries
 * running totals from zone to zone. The remaining tests cover the bonus targets, the chest and
 * potion names that rewards refer to, and the look of themes, decorations and cell kinds.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventureLevelData.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureResourceProvider.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/AdventureZoneConfigsNew.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadMemberWarnings.h"
#include "platform/log/ScopedLogCapture.h"
#include "support/TestSourceDir.h"

namespace tobrins::adventure {
namespace {

using config::UniversalRewardType;
using platform::log::LogLevel;

// A path that cannot be opened gives an empty string rather than an error, so callers have to
// notice emptiness themselves. Binary mode keeps the bytes as they are on disk, without newline
// translation.
std::string PackText(const std::string& relative) {
    std::ifstream in(std::filesystem::path(tobrins_test_source_dir()) / "content" / relative,
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A document of the pack, read as the game reads it: every member known, no warning.
template <typename T>
T ReadPack(const std::string& relative, const platform::json::JsonSettings& settings = {}) {
    const std::string text = PackText(relative);
    // This is an EXPECT because gtest's ASSERT macros return without a value and cannot be used in
    // a function that returns T. After a failure here the parse still runs on the empty text.
    EXPECT_FALSE(text.empty()) << relative;
    T value{};
    // The capture and the unread-member watch must both exist before PopulateObject runs, since
    // the count below is taken from what was logged during that call.
    platform::log::ScopedLogCapture log;
    const platform::json::UnreadMemberWarnings unread;
    platform::json::PopulateObject(text, value, settings);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u) << relative;
    return value;
}

// Collects the member names of the whole document, or of the object under `member` when one is
// given. A missing member or a value that is not an object gives an empty set, so a caller's
// contains checks fail with a message instead of dereferencing null.
std::set<std::string> Keys(const std::string& relative, const char* member = nullptr) {
    const platform::json::Value document = platform::json::Parse(PackText(relative));
    const platform::json::Value* object = member != nullptr ? document.Find(member) : &document;
    std::set<std::string> keys;
    if (object != nullptr && object->IsObject()) {
        for (const auto& [key, value] : object->Members()) {
            keys.insert(key);
        }
    }
    return keys;
}

// One map with the configs that belong to it. `map` is relative to the levels directory, as the
// test adds that prefix, while the other three paths are relative to the content directory.
struct Variant {
    const char* map;
    const char* rewards;
    const char* passes;
    const char* zones;
};

class AdventureContentTest : public testing::TestWithParam<Variant> {};

TEST_P(AdventureContentTest, EveryCellHasItsRewardAndEveryZoneItsLookRuleAndPasses) {
    const Variant& variant = GetParam();
    const auto map = ReadPack<AdventureLevelData>(std::string("levels/") + variant.map,
                                                  common::GlobalSerializerSettings::WithType());
    const auto rewards = ReadPack<AdventureRewardsConfigNew>(variant.rewards);
    const auto passes = ReadPack<AdventurePremiumPassesConfigNew>(variant.passes);
    const auto zones = ReadPack<AdventureZoneConfigsNew>(variant.zones);
    // Fixes the zone count of both maps, and also keeps the loop below from passing without
    // checking anything on an empty map.
    ASSERT_EQ(map.ZoneEntities.size(), 5u);

    std::set<std::string> passIds;
    std::int32_t cellsBelow = 0;
    // Starting at -1 lets zone 1 pass the strict comparison below with a requirement of 0. The
    // running values make sense only because zones are visited from the lowest number up.
    std::int32_t previousRequirement = -1;
    for (const auto& [zone, cells] : map.ZoneEntities) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        // Each cell kind and premium flag the zone holds has its reward, and no lookup logs.
        platform::log::ScopedLogCapture log;
        for (const auto& [id, cell] : cells) {
            EXPECT_TRUE(rewards.Query(zone, cell, "adventureStandard").has_value()) << id;
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);

        const AdventureZoneVisualConfig* look = zones.Query(zone);
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->ZoneNumber, zone);
        EXPECT_FALSE(look->LocalizationKey.empty());
        // Zone 1 is open from the start; each later one needs more, but no more than the zones below
        // it hold.
        EXPECT_EQ(look->ObstaclesCountRequirement == 0, zone == 1);
        // With 10 cells in zone 1 and 12 in zone 2, zone 2 may require 1 to 10, and zone 3 more
        // than zone 2 but at most 22. A larger number could not be reached, as the zones below do
        // not hold that many cells.
        EXPECT_GT(look->ObstaclesCountRequirement, previousRequirement);
        EXPECT_LE(look->ObstaclesCountRequirement, cellsBelow);
        previousRequirement = look->ObstaclesCountRequirement;
        // Added after the comparison, so a zone's own cells never count towards its own
        // requirement.
        cellsBelow += static_cast<std::int32_t>(cells.size());

        // One pass of only the ticket, one with two more rows.
        const std::vector<AdventurePremiumPassConfig>* offered = passes.Query(zone);
        ASSERT_NE(offered, nullptr);
        ASSERT_EQ(offered->size(), 2u);
        // A multiset compares the row counts without regard to the order of the two passes: 1 then
        // 3 and 3 then 1 both match, but 1 and 1 does not.
        std::multiset<std::size_t> sizes;
        for (const AdventurePremiumPassConfig& pass : *offered) {
            EXPECT_EQ(pass.ZoneNumber, zone);
            // The set lives outside the zone loop, so an id repeated in another zone fails as well
            // as one repeated within the same zone.
            EXPECT_TRUE(passIds.insert(pass.Id).second) << pass.Id;
            EXPECT_FALSE(pass.OfferId.empty());
            EXPECT_GT(pass.Price, 0.0F);
            // Calling front() on an empty vector is undefined, so an empty pass has to end the
            // test here.
            ASSERT_FALSE(pass.Content.empty());
            EXPECT_EQ(pass.Content.front().RewardType, UniversalRewardType::PremiumPass);
            // Starts at 1 because row 0 is the ticket. A pass with a single row skips the loop.
            for (std::size_t row = 1; row < pass.Content.size(); ++row) {
                EXPECT_NE(pass.Content[row].RewardType, UniversalRewardType::PremiumPass);
            }
            sizes.insert(pass.Content.size());
        }
        EXPECT_EQ(sizes, (std::multiset<std::size_t>{1, 3}));
    }
    // Each map zone was found above, so equal sizes mean that no config is left over for a zone
    // the map lacks.
    EXPECT_EQ(zones.size(), map.ZoneEntities.size());
}

// Each map is paired with its own three configs. Mixing the sets would check cells against rewards
// meant for the other map.
INSTANTIATE_TEST_SUITE_P(
    Maps, AdventureContentTest,
    testing::Values(Variant{"AdventureLevel.json", "configs/1.0/global/AdventureRewardsConfig.json",
                            "configs/1.0/global/AdventurePremiumPassesConfig.json",
                            "configs/1.0/global/AdventureZoneConfigs.json"},
                    Variant{"AdventureLevelNew.json", "configs/1.0/global/AdventureRewardsConfigNew.json",
                            "configs/1.0/global/AdventurePremiumPassesConfigNew.json",
                            "configs/1.0/global/AdventureZoneConfigsNew.json"}));

TEST(AdventureContentBonusTest, TheBonusTargetsAscendInWholePages) {
    const auto bonus =
        ReadPack<AdventureBonusRewardsConfig>("configs/1.0/global/AdventureBonusRewardsConfig.json");
    const platform::json::Value parameters =
        platform::json::Parse(PackText("configs/1.0/global/ParametersConfigMerge.json"));
    ASSERT_NE(parameters.Find("adventureBonusRewardsCount"), nullptr);
    const std::int64_t page = parameters.Find("adventureBonusRewardsCount")->AsInt64();
    // The page size is a divisor below, and a remainder by zero is undefined, so this check has to
    // be fatal and come first.
    ASSERT_GT(page, 0);
    ASSERT_FALSE(bonus.empty());
    // With a page of 5, 20 targets pass, while 21 leave a remainder of 1 and would make a last
    // page that is not full.
    EXPECT_EQ(static_cast<std::int64_t>(bonus.size()) % page, 0);
    // Starting from 0 forces the first target to be positive, and the strict comparison rejects
    // equal neighbours.
    std::int32_t previous = 0;
    for (const auto& [target, reward] : bonus) {
        EXPECT_GT(target, previous);
        previous = target;
        EXPECT_TRUE(reward.Amount.has_value()) << target;
    }
}

// The chests and time-potion slots the cells' rewards and the passes and bonus rewards name are
// there in every mode's configs the rewards are paid from.
TEST(AdventureContentBonusTest, TheChestsAndPotionSlotsTheRewardsNameExistInEveryMode) {
    // The sets begin with names written out here and grow with those found in the passes and bonus
    // rewards. A name used by several rows is checked once per config.
    std::set<std::string> chests{"Wooden_chest_main", "Iron_chest_main",   "Forgen_chest_main",
                                 "Silver_chest_main", "Golden_chest_main", "Royal_chest_main"};
    std::set<std::string> slots{"4", "5", "6"};
    const auto collect = [&](const std::vector<config::ContentConfig>& rows) {
        for (const config::ContentConfig& row : rows) {
            // A chest row without a query id is passed over, as it names no chest to look up. The
            // potion rows below are treated the same way.
            if (row.RewardType == UniversalRewardType::Chest && row.RewardQueryId) {
                chests.insert(*row.RewardQueryId);
            }
            if (row.RewardType == UniversalRewardType::TimePotion && row.TimePotionSlotId) {
                slots.insert(*row.TimePotionSlotId);
            }
        }
    };
    for (const char* file : {"configs/1.0/global/AdventurePremiumPassesConfig.json",
                             "configs/1.0/global/AdventurePremiumPassesConfigNew.json"}) {
        // The range expression is a temporary that the loop keeps alive until it ends, so the
        // references to its passes stay valid.
        for (const auto& [zone, passes] : ReadPack<AdventurePremiumPassesConfig>(file)) {
            for (const AdventurePremiumPassConfig& pass : passes) {
                collect(pass.Content);
            }
        }
    }
    // A bonus target holds one reward, whereas collect takes a list of rows, so the rewards are
    // gathered into a vector first.
    std::vector<config::ContentConfig> bonusRows;
    for (const auto& [target, reward] :
         ReadPack<AdventureBonusRewardsConfig>("configs/1.0/global/AdventureBonusRewardsConfig.json")) {
        bonusRows.push_back(reward);
    }
    collect(bonusRows);

    for (const char* file :
         {"configs/1.0/main/ChestsConfig.json", "configs/1.0/events/Desert/ChestsConfig.json"}) {
        // Chests are looked up among the top-level names of each config, while the potion slots
        // further down are looked up inside one member of it.
        const std::set<std::string> present = Keys(file);
        for (const std::string& chest : chests) {
            EXPECT_TRUE(present.contains(chest)) << chest << " in " << file;
        }
    }
    for (const char* file : {"configs/1.0/main/ShopConfig.A.json", "configs/1.0/main/ShopConfig.B.json",
                             "configs/1.0/events/Desert/ShopConfig.json"}) {
        const std::set<std::string> present = Keys(file, "timeAccelerationPotion");
        for (const std::string& slot : slots) {
            EXPECT_TRUE(present.contains(slot)) << "slot " << slot << " in " << file;
        }
    }
}

// The content asset has what both maps draw: a look for every theme a zone config names (with its
// stone models, dirt, ground and every decoration the map places) and an icon for every cell kind.
TEST(AdventureContentProviderTest, EveryThemeAndDecorationOfBothMapsAndEveryCellKindHasItsLook) {
    const auto provider = ReadPack<AdventureResourceProvider>("adventure/AdventureResourceProvider.json");
    // Walks the enum by its numeric values, both ends included, so each number between the two
    // needs an icon. A value inserted into that range without one fails here.
    for (auto type = static_cast<std::int32_t>(common::EntityType::AdventureGem);
         type <= static_cast<std::int32_t>(common::EntityType::AdventureTimePotionTwelveHour); ++type) {
        const auto icon = provider.CommonSpriteContainer.find(static_cast<common::EntityType>(type));
        // Stops before the iterator is dereferenced on the next line, which would be undefined at
        // end().
        ASSERT_NE(icon, provider.CommonSpriteContainer.end()) << "entity type " << type;
        EXPECT_FALSE(icon->second.empty()) << "entity type " << type;
    }
    for (const auto& [mapFile, zonesFile] :
         {std::pair{"levels/AdventureLevel.json", "configs/1.0/global/AdventureZoneConfigs.json"},
          std::pair{"levels/AdventureLevelNew.json", "configs/1.0/global/AdventureZoneConfigsNew.json"}}) {
        SCOPED_TRACE(mapFile);
        const auto map = ReadPack<AdventureLevelData>(mapFile, common::GlobalSerializerSettings::WithType());
        const auto zones = ReadPack<AdventureZoneConfigs>(zonesFile);
        for (const auto& [zone, config] : zones) {
            const VisualContainer* look = nullptr;
            // The lookup hands back its result through `look`, which starts as null, so a theme
            // that is not found must end the test before the checks below use it.
            ASSERT_TRUE(provider.TryGetVisualContainer(config.VisualType, look)) << "zone " << zone;
            EXPECT_FALSE(look->Cells.empty());
            EXPECT_FALSE(look->Dirt.empty());
            EXPECT_FALSE(look->PlatformSprite.empty());
            EXPECT_FALSE(look->RegionTicket.empty());
            const auto decorations = map.Decorations.find(zone);
            // A zone without a decorations entry is accepted, as it has nothing to draw.
            if (decorations == map.Decorations.end()) {
                continue;
            }
            for (const AdventureDecorationEntity& decoration : decorations->second) {
                EXPECT_TRUE(look->Decorations.contains(decoration.DecorationType))
                    << "zone " << zone << " decoration " << static_cast<int>(decoration.DecorationType);
            }
        }
    }
}

}  // namespace
}  // namespace tobrins::adventure
