/*
 * Checks the rewards found in rocks, from the weighted bags built in memory to the documents that
 * feed them. The first tests fill a random reward by hand and look at its two bags, one for the
 * kind of reward and one for the chest id. A small inline document then shows how levels with
 * missing parts are read. The parameterized test reads each mode's documents and compares them
 * with each other, and the last one reads the separate document of the desert event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ContentDocument.h"
#include "balance/CoinRewardsFromRockFillConfig.h"
#include "balance/DamageAndHealthConfig.h"
#include "balance/RewardFromRockFillConfig.h"
#include "config/EventRewardFromRockFillConfig.h"
#include "field/EntityClasses.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::rewardfromrockfillconfigtest {

using balance::CoinRewardsFromRockFillConfig;
using balance::DamageAndHealthConfig;
using balance::LevelRewardFromRockFill;
using balance::RewardFromRockFillConfig;

using contentdocument::ReadContentDocument;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Builds the random reward shared by the bag tests. The five weights all differ, so an entry that
// received the weight of another kind shows up at once. In the braces the chance comes first, then
// the amount or the chest ids.
RandomLevelRewardFromRockFillOld OldRandom(std::vector<std::string> wooden, std::vector<std::string> iron) {
    RandomLevelRewardFromRockFillOld random;
    random.RandomCoinDropWeight = 0.5f;
    random.RandomElixirDropWeight = 0.25f;
    random.RandomGemDrop = {0.05f, 7};
    random.RandomWoodenChestDrop = {0.2f, std::move(wooden)};
    random.RandomIronChestDrop = {0.1f, std::move(iron)};
    return random;
}

TEST(RandomLevelRewardFromRockFillOldTest, RewardBagHoldsCoinElixirGemAndOneChest) {
    const auto bag = OldRandom({"wooden_chest"}, {"iron_chest"}).GetBagForRandomReward();
    // Copied to a vector so that the entries can be checked by position, which fixes their order
    // as well as their weights.
    std::vector<std::pair<common::EntityType, float>> entries(bag.begin(), bag.end());
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].first, common::EntityType::Coin);
    EXPECT_FLOAT_EQ(entries[0].second, 0.5f);
    EXPECT_EQ(entries[1].first, common::EntityType::Elixir);
    EXPECT_FLOAT_EQ(entries[1].second, 0.25f);
    EXPECT_EQ(entries[2].first, common::EntityType::Gem);
    EXPECT_FLOAT_EQ(entries[2].second, 0.05f);
    EXPECT_EQ(entries[3].first, common::EntityType::Chest);
    // Both chest kinds share one entry, weighing 0.2 + 0.1. The sum is rounded in float, hence the
    // tolerance.
    EXPECT_NEAR(entries[3].second, 0.3f, 1e-6f);
}

// Each id gets the full weight of its kind; the weight is not divided among the ids. With two
// wooden ids and one iron id the total is 0.2 + 0.2 + 0.1 = 0.5, so a wooden chest is drawn in 80
// percent of cases. Adding an id to a list therefore raises the share of that kind.
TEST(RandomLevelRewardFromRockFillOldTest, ChestBagWeighsEachIdByItsKind) {
    const auto bag = OldRandom({"w1", "w2"}, {"i1"}).GetBagForRandomChestReward();
    const std::vector<std::pair<std::string, float>> entries(bag.begin(), bag.end());
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, float>>{{"w1", 0.2f}, {"w2", 0.2f}, {"i1", 0.1f}}));
}

// A chest id in both lists, or twice in one, must not stop the rock's reward.
TEST(RandomLevelRewardFromRockFillOldTest, RepeatedChestIdKeepsItsFirstWeightAndIsLogged) {
    ScopedLogCapture log;
    // The wooden list is read first: "shared" and "w1" enter with 0.2 and the second "w1" is
    // refused. In the iron list "shared" is refused and "i1" enters with 0.1. Two refusals make
    // the two logged errors.
    const auto random = OldRandom({"shared", "w1", "w1"}, {"shared", "i1"});
    // Declared outside the assertion because the macro runs its statement in an inner block, and
    // the bag is needed after it.
    common::WeightedBag<std::string> bag;
    ASSERT_NO_THROW(bag = random.GetBagForRandomChestReward());
    const std::vector<std::pair<std::string, float>> entries(bag.begin(), bag.end());
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, float>>{{"shared", 0.2f}, {"w1", 0.2f}, {"i1", 0.1f}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("RewardFromRockFill> the chest \"shared\"", LogLevel::Error));
}

TEST(RewardFromRockFillConfigTest, ReadsLevelsWithAnyPartLeftOut) {
    // Each level carries a different single part, so the checks below can tell a part that was
    // read from one left out. The gem count has 30 digits, more than a 64-bit integer can hold.
    const auto config = ConfigUtility::Parse<RewardFromRockFillConfig>(R"json({
        "rewards": {
            "1": {"concrete": {"gemInRock": 3, "goldenChestInRock": ["g"]}},
            "2": {"randomWithHistory": {"gemDropCount": 123456789012345678901234567890,
                                        "chestIds": {"IronChest": "i", "WoodenChest": "w"},
                                        "weights": {"Gem": "1.0", "Coin": "2.0", "5": "3.0"}}},
            "3": {"random": {"randomElixirDropChance": 0.4, "randomGemDrop": {"chance": 0.1, "amount": 2}}}
        },
        "elixirInRockFormula": "bi(10)"
    })json");
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Rewards.size(), 3u);

    const LevelRewardFromRockFill& first = config->Rewards.at(1);
    ASSERT_TRUE(first.Concrete.has_value());
    EXPECT_EQ(first.Concrete->GemInRock, 3);
    EXPECT_EQ(first.Concrete->GoldenChestInRock, std::vector<std::string>{"g"});
    EXPECT_FALSE(first.RandomWithHistory.has_value());
    EXPECT_FALSE(first.Random.has_value());

    const LevelRewardFromRockFill& second = config->Rewards.at(2);
    ASSERT_TRUE(second.RandomWithHistory.has_value());
    // Compared as text, since a detour through a double would have lost the lower digits.
    EXPECT_EQ(second.RandomWithHistory->GemDropCount.ToString(), "123456789012345678901234567890");
    // The weights keep the document's order, which is the order of the draw; kinds read by name or number.
    std::vector<RandomLevelRewardType> order;
    for (const auto& [type, weight] : second.RandomWithHistory->Weights) {
        order.push_back(type);
    }
    EXPECT_EQ(order,
              (std::vector<RandomLevelRewardType>{RandomLevelRewardType::Gem, RandomLevelRewardType::Coin,
                                                  RandomLevelRewardType::WoodenChest}));
    // The document lists the iron chest before the wooden one, but ids are looked up by kind, so
    // their order has no effect.
    EXPECT_EQ(second.RandomWithHistory->ChestIds.at(RandomLevelRewardType::IronChest), "i");

    const LevelRewardFromRockFill& third = config->Rewards.at(3);
    ASSERT_TRUE(third.Random.has_value());
    // The document calls this a chance while the field is a weight: it is measured against the
    // other entries of the bag and is no probability by itself.
    EXPECT_FLOAT_EQ(third.Random->RandomElixirDropWeight, 0.4f);
    EXPECT_EQ(third.Random->RandomGemDrop.Amount, 2);
    EXPECT_EQ(config->ElixirInRockFormula, "bi(10)");
    EXPECT_EQ(config->RandomDropElixirFormula, "");
}

// `levels` is the number of player levels the rewards must cover, counted from 1, so it has to
// grow here when a mode gains levels.
struct ModeDocuments {
    const char* directory;
    std::size_t levels;
};

class RockFillContentTest : public ::testing::TestWithParam<ModeDocuments> {
protected:
    // For the desert mode and "ChestsConfig" this gives "1.0/events/Desert/ChestsConfig.json", a
    // path relative to the content's config directory.
    std::string Path(const char* type) const {
        return std::string("1.0/") + GetParam().directory + "/" + type + ".json";
    }
};

// The rock rewards must cover every player level the mode's levels reach, every chest kind the weights
// can draw and every rock level the health lists know.
TEST_P(RockFillContentTest, DocumentsCoverWhatTheModeDraws) {
    const auto rewards = ReadContentDocument<RewardFromRockFillConfig>(Path("RewardFromRockFillConfig"));
    const auto coins =
        ReadContentDocument<CoinRewardsFromRockFillConfig>(Path("CoinRewardsFromRockFillConfig"));
    const auto health = ReadContentDocument<DamageAndHealthConfig>(Path("DamageAndHealthConfig"));
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(health, nullptr);
    EXPECT_FALSE(rewards->ElixirInRockFormula.empty());
    EXPECT_FALSE(rewards->RandomDropElixirFormula.empty());
    EXPECT_FALSE(coins->RewardFormula.empty());

    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(GetParam().levels); ++level) {
        // Guards the lookup below, which would throw for a missing level.
        ASSERT_TRUE(rewards->Rewards.contains(level)) << level;
        const LevelRewardFromRockFill& reward = rewards->Rewards.at(level);
        // All three parts are optional when read but required in these documents. The check must
        // stop the test, since the lines below dereference the parts.
        ASSERT_TRUE(reward.Concrete && reward.RandomWithHistory && reward.Random) << level;
        EXPECT_FALSE(reward.Concrete->WoodenChestsInRock.empty()) << level;
        for (const auto& [type, weight] : reward.RandomWithHistory->Weights) {
            // The weights are kept as formula text, so this shows only that one was written, not
            // that it can be evaluated.
            EXPECT_FALSE(weight.empty()) << level;
            const bool isChest =
                type == RandomLevelRewardType::WoodenChest || type == RandomLevelRewardType::IronChest ||
                type == RandomLevelRewardType::ForgedChest || type == RandomLevelRewardType::SilverChest;
            // A drawn chest kind without an id would leave nothing to give. Kinds that are not
            // chests need no entry.
            if (isChest) {
                EXPECT_TRUE(reward.RandomWithHistory->ChestIds.contains(type))
                    << level << " " << static_cast<int>(type);
            }
        }
        // A bag whose total weight is zero has nothing that could be drawn, so both bags need some
        // positive weight at every level.
        EXPECT_GT(reward.Random->GetBagForRandomReward().TotalWeight(), 0.0f) << level;
        EXPECT_GT(reward.Random->GetBagForRandomChestReward().TotalWeight(), 0.0f) << level;
    }
    // Every chest the rock can give must be a chest of the mode.
    const std::optional<std::string> chestsText = platform::device::FileSystem::ReadAllText(
        std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + Path("ChestsConfig"));
    ASSERT_TRUE(chestsText.has_value());
    // Only the chest ids are needed, and they are the keys of the document, so the plain JSON is
    // enough and no typed model is read.
    const platform::json::Value chests = platform::json::Parse(*chestsText);
    std::vector<std::string> referenced;
    for (const auto& [level, reward] : rewards->Rewards) {
        // Checked again because this loop visits every level in the document, including those
        // above the count that the first loop covered.
        ASSERT_TRUE(reward.Concrete && reward.RandomWithHistory && reward.Random) << level;
        const ConcreteLevelRewardFromRockFill& concrete = *reward.Concrete;
        // The list holds pointers, so the seven vectors are visited without being copied. A new
        // chest list in the rewards must be added here, or its ids go unchecked.
        for (const auto* list :
             {&concrete.WoodenChestsInRock, &concrete.IronChestsInRock, &concrete.ForgedChestsInRock,
              &concrete.SilverChestsInRock, &concrete.GoldenChestInRock,
              &reward.Random->RandomWoodenChestDrop.ChestIds, &reward.Random->RandomIronChestDrop.ChestIds}) {
            referenced.insert(referenced.end(), list->begin(), list->end());
        }
        for (const auto& [type, chestId] : reward.RandomWithHistory->ChestIds) {
            referenced.push_back(chestId);
        }
    }
    // Ids repeat across levels and lists; only their presence among the mode's chests is tested,
    // so repeats are harmless.
    for (const std::string& chestId : referenced) {
        EXPECT_TRUE(chests.Contains(chestId)) << chestId;
    }

    // Rock levels count from 1, so a health list of 5 entries needs coin coefficients for levels 1
    // to 5. A longer health list therefore requires new coefficients too.
    for (std::int32_t rockLevel = 1; rockLevel <= static_cast<std::int32_t>(health->RockHealth.size());
         ++rockLevel) {
        EXPECT_TRUE(coins->BaseCoefficients.contains(rockLevel)) << rockLevel;
    }
}

// The name comes from the position because a directory such as "events/Desert" has a slash, which
// test names may not contain. A third mode needs its own name in the lambda: it would otherwise
// also be called Desert, and names must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, RockFillContentTest,
                         ::testing::Values(ModeDocuments{"main", 3}, ModeDocuments{"events/Desert", 2}),
                         [](const auto& info) { return std::string(info.index == 0 ? "Main" : "Desert"); });

TEST(EventRockFillContentTest, DesertEventRockRewardsRead) {
    const auto config = ReadContentDocument<EventRewardFromRockFillConfig>(
        "1.0/events/Desert/EventRewardFromRockFillConfig.json");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->KeyInRock, 1);
    // As with the modes' documents, the formulas are only required to be there; neither is
    // evaluated.
    EXPECT_FALSE(config->CrownInRockFormula.empty());
    EXPECT_FALSE(config->RandomDropCrownFormula.empty());
    EXPECT_GT(config->RandomCrownDropChance, 0.0f);
}

}  // namespace tobrins::config::rewardfromrockfillconfigtest
