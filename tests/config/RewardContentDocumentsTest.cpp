/*
 * Reads real config documents and checks them against each other, not just one by one. The first
 * test ties a mode's cards, upgrade costs, rewards, prices and chests together by rarity, once for
 * the main game and once for the desert event. The other two check that the cards and items named
 * by unlock documents are defined, and that the magic levels rise in order. A failure can
 * therefore come from an edited document as well as from changed code.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PackDocumentSupport.h"
#include "common/RarityTypeReflection.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/EventCardUnlockConfig.h"
#include "config/ItemsAndMagicConfig.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/RareItemsConfig.h"
#include "meta/GetAbsentResourceConfig.h"

namespace tobrins::config {

using meta::GetAbsentResourceConfig;
namespace {

using test_support::ReadPackDocument;

// The mode configs of the main game and of the live event: every card's rarity can be upgraded,
// rewarded and bought missing; every chest has the formulas its opening needs and names only
// rarities that have cards.
TEST(RewardContentDocumentsTest, EachModesCardsAndChestsFitTogether) {
    // Naming std::string as the loop type turns each literal into a string that can be joined with
    // +. The trailing slash matters, as file names are appended directly.
    for (const std::string mode : {"1.0/main/", "1.0/events/Desert/"}) {
        const auto cards = ReadPackDocument<CardsConfig>(mode + "CardsConfig.json");
        const auto costs = ReadPackDocument<CardsUpgradeCostsConfig>(mode + "CardsUpgradeCostsConfig.json");
        const auto rewards =
            ReadPackDocument<CardsUpgradeRewardsConfig>(mode + "CardsUpgradeRewardsConfig.json");
        const auto absent = ReadPackDocument<GetAbsentResourceConfig>(mode + "GetAbsentResourceConfig.json");
        const auto chests = ReadPackDocument<ChestsConfig>(mode + "ChestsConfig.json");
        ASSERT_GE(cards.Cards.size(), 8u) << mode;
        EXPECT_GT(absent.AbsentElixirPrice, 0.0F) << mode;

        // Gathers the rarities that have at least one card. The chest checks below compare against
        // this set, so the loop over the cards must come first.
        std::set<common::RarityType> rarities;
        for (const CardConfig& card : cards.Cards) {
            rarities.insert(card.Rarity);
            const std::int32_t levels = costs.GetCardUpgradeMaxLevel(card.Rarity);
            EXPECT_GT(levels, 0) << mode << card.Id;
            // The maximum level counts upgrades, and a card also needs parameters for its starting
            // level: with 4 upgrades there must be 5 entries, but only 4 rewards, one for each
            // step.
            EXPECT_EQ(card.Parameters.size(), static_cast<std::size_t>(levels) + 1) << mode << card.Id;
            EXPECT_EQ(rewards.at(card.Rarity).size(), static_cast<std::size_t>(levels)) << mode << card.Id;
            EXPECT_GT(absent.GetCardPrice(card.Rarity), 0.0F) << mode << card.Id;
        }

        ASSERT_TRUE(chests.contains("wooden_chest")) << mode;
        ASSERT_TRUE(chests.contains("iron_chest")) << mode;
        for (const auto& [id, chest] : chests) {
            // The id is written twice, as the key and inside the chest, and the two must not drift
            // apart when an entry is copied.
            EXPECT_EQ(chest.Id, id) << mode;
            // This tests only that each formula is present; none is evaluated here.
            EXPECT_TRUE(chest.TotalCardsFormula && chest.MinElixirFormula && chest.MaxElixirFormula &&
                        chest.ScrollsFormula && chest.ScrollsDropChanceFormula &&
                        chest.JettonsDropChanceFormula)
                << mode << id;
            EXPECT_FALSE(chest.RarityWeights.empty()) << mode << id;
            // Only the rarity matters here. A weight for a rarity without cards would let a chest
            // draw a kind it has no card for.
            for (const auto& [rarity, formula] : chest.RarityWeights) {
                EXPECT_TRUE(rarities.contains(rarity)) << mode << id;
            }
            for (const auto& [rarity, formula] : chest.GuaranteedCards) {
                EXPECT_TRUE(rarities.contains(rarity)) << mode << id;
            }
        }
        EXPECT_EQ(chests.at("golden_chest").Type, common::ChestVisualType::Golden) << mode;
    }
}

TEST(RewardContentDocumentsTest, TheEventUnlocksOnlyItsOwnCards) {
    const auto cards = ReadPackDocument<CardsConfig>("1.0/events/Desert/CardsConfig.json");
    const auto unlock =
        ReadPackDocument<EventCardUnlockConfig>("1.0/events/Desert/EventCardUnlockConfig.json");
    std::vector<std::string> unlocked;
    EXPECT_TRUE(unlock.TryGetAllUnlockedCards(100, unlocked));
    EXPECT_EQ(unlock.GetUnlockedCards(0).front(), "shaft_manager_1");
    // Adds the cards tied to shafts to those already listed, so both sources are checked in one
    // pass. An id that occurs twice does no harm, since only membership is tested.
    for (const auto& [shaft, ids] : unlock.ShaftUnlockCards) {
        unlocked.insert(unlocked.end(), ids.begin(), ids.end());
    }
    for (const std::string& id : unlocked) {
        EXPECT_TRUE(cards.Contains(id)) << id;
    }
}

TEST(RewardContentDocumentsTest, TheItemsThatUnlockHaveTheirConfigsAndMagicLevelsRise) {
    const auto rare = ReadPackDocument<RareItemsConfig>("1.0/global/RareItemsConfig.json");
    const auto legendary = ReadPackDocument<LegendaryItemsConfig>("1.0/global/LegendaryItemsConfig.json");
    const auto unlocks = ReadPackDocument<ItemsUnlockConfig>("1.0/global/ItemsUnlockConfig.json");
    const auto magic = ReadPackDocument<MagicLevelsConfig>("1.0/global/MagicLevelsConfig.json");
    const auto shared = ReadPackDocument<ItemsAndMagicConfig>("1.0/global/ItemsAndMagicConfig.json");

    for (const common::RareItemType type : unlocks.GetUnlockedRareItemsAtLevel(1000)) {
        // Stops here when an unlocked item has no config, so the lookups below are not tried with
        // a missing key.
        ASSERT_TRUE(rare.contains(type));
        // The type is both the key and a field of the entry, and the two must agree.
        EXPECT_EQ(rare.at(type).Type, type);
        EXPECT_GE(rare.at(type).MaxLevel(), 1);
    }
    for (const common::LegendaryItemType type : unlocks.GetUnlockedLegendaryItemsAtLevel(1000)) {
        ASSERT_TRUE(legendary.contains(type));
        EXPECT_EQ(legendary.at(type).Type, type);
        EXPECT_GE(legendary.at(type).MaxLevel(), 1);
    }
    EXPECT_EQ(unlocks.GetUnlockedRareItemsAtLevel(1000).size(), 4u);
    EXPECT_EQ(unlocks.GetClosestToUnlock().Level, 3);

    ASSERT_FALSE(magic.Levels.empty());
    EXPECT_EQ(magic.GetLevelSafe(0).Level, 1);
    // Starts at the second level, as each is compared with the one before it. Level numbers must
    // run without gaps and the points must rise strictly: with equal points, one total would fit
    // two levels. The chest bonus may stay the same from one level to the next.
    for (std::size_t index = 1; index < magic.Levels.size(); ++index) {
        EXPECT_EQ(magic.Levels[index].Level, magic.Levels[index - 1].Level + 1);
        EXPECT_GT(magic.Levels[index].MagicPoints, magic.Levels[index - 1].MagicPoints);
        EXPECT_GE(magic.Levels[index].ChestBonus, magic.Levels[index - 1].ChestBonus);
    }
    EXPECT_EQ(shared.MagicLevelUnlockLevel, 5);
    EXPECT_FALSE(shared.ChestScrollDropFormula.empty());
}

}  // namespace
}  // namespace tobrins::config
