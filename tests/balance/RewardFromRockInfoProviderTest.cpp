/*
 * Draws rewards from a rock through the fixture's filler and provider and checks their kind, value
 * and effect on the stored history. A test first sets weights, level, income or balance version,
 * then draws; the provider is kept between draws and must follow such changes. Two tests run a
 * second random source with the same seed alongside and repeat each number the provider takes, so
 * the number and order of random calls are part of what they check. The history path weighs kinds
 * by past rewards, the older path uses fixed weights, and the balance version chooses between
 * them. A separate test covers the cache of compiled weight formulas.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RockRewardsTestSupport.h"
#include "balance/HistoryFormulasCache.h"
#include "common/WeightedBag.h"
#include "field/CrystalInRock.h"
#include "field/ElixirInRock.h"
#include "field/GemInRock.h"
#include "field/GoldChestInRock.h"
#include "field/KeyInRock.h"
#include "field/WoodenChestInRock.h"

namespace tobrins::balance {
namespace {

using config::RandomLevelRewardType;
using platform::numeric::BigInteger;
using test_support::KindOf;
using test_support::ValueOf;

class RewardFromRockInfoProviderTest : public test_support::RockRewardsFixture {};

// Each draw must come out of a bag whose weights were computed from the history as it stood then;
// a reference bag on a second source with the same seed replays the same numbers.
TEST_F(RewardFromRockInfoProviderTest, SeededDrawsFollowTheWeightsOfTheHistoryAsItStands) {
    // The weights move with the history. On an empty one they are Coin 1, Gem 2, Elixir 0 and
    // Crystal 1.5; after a single gem Elixir rises to 1 - 0 = 1 and the others stay.
    SetWeights({{RandomLevelRewardType::Coin, "1 + givenCount"},
                {RandomLevelRewardType::Gem, "2"},
                {RandomLevelRewardType::Elixir, "historyLength - givenCount"},
                {RandomLevelRewardType::Crystal, "givenCount < 3 ? 1.5 : 0.0"}});
    // It must start from the fixture's seed and take its numbers in step with the provider; one
    // call more or less on either side shifts the later draws.
    platform::device::RandomSource reference(Seed);
    std::vector<RandomLevelRewardType> history;
    // Captures the history by reference, so each call counts the entries as they stand at that
    // moment.
    const auto count = [&history](RandomLevelRewardType type) {
        return static_cast<float>(std::count(history.begin(), history.end(), type));
    };

    std::map<RandomLevelRewardType, int> seen;
    for (int draw = 0; draw < 150; ++draw) {
        const auto length = static_cast<float>(history.size());
        common::WeightedBag<RandomLevelRewardType> bag(
            common::WeightedBag<RandomLevelRewardType>::From(reference));
        // The same weights as the formula texts, computed in plain C++ from the mirrored history
        // before the provider's draw adds to it.
        bag.Add(RandomLevelRewardType::Coin, 1 + count(RandomLevelRewardType::Coin));
        bag.Add(RandomLevelRewardType::Gem, 2);
        bag.Add(RandomLevelRewardType::Elixir, length - count(RandomLevelRewardType::Elixir));
        bag.Add(RandomLevelRewardType::Crystal, count(RandomLevelRewardType::Crystal) < 3 ? 1.5f : 0.0f);
        RandomLevelRewardType expected{};
        ASSERT_TRUE(bag.GetFromBag(expected));
        // The new reward entity takes its id from the same source.
        static_cast<void>(reference.NextInt(0, 2147483647));

        // This call also appends the drawn kind to the stored history, which the next draw's
        // weights depend on.
        const std::shared_ptr<field::Entity> entity = Main().GetRandomEntity(rock_, 0);
        ASSERT_EQ(KindOf(entity), expected) << "draw " << draw;
        history.push_back(expected);
        // The mirror is trimmed after the append, as the stored history is, so a weight sees at
        // most 100 earlier rewards.
        if (history.size() > 100) {
            history.erase(history.begin());
        }
        ++seen[expected];
    }
    EXPECT_EQ(History(), history);
    // At most three crystals in any window of 100, so a few in 150 draws.
    EXPECT_GE(seen[RandomLevelRewardType::Crystal], 3);
    // A crystal can be drawn only while the last 100 rewards hold fewer than three, so 101 draws
    // in a row contain at most three. 150 draws fit into two such stretches, which gives at most
    // 6.
    EXPECT_LE(seen[RandomLevelRewardType::Crystal], 6);
    EXPECT_GT(seen[RandomLevelRewardType::Elixir], 0);
    EXPECT_GT(seen[RandomLevelRewardType::Gem], 0);
}

TEST_F(RewardFromRockInfoProviderTest, AFullHistoryDropsItsOldestEntryAndKeepsItsLength) {
    // The coin has weight only at a length of exactly 100, so the weights must be computed before
    // the history is touched. Dropping the oldest entry first would make the length 99, leave no
    // positive weight and give no entity.
    SetWeights({{RandomLevelRewardType::Coin, "historyLength == 100 ? 1.0 : 0.0"},
                {RandomLevelRewardType::Gem, "0"}});
    History().assign(100, RandomLevelRewardType::Gem);
    // Marks the oldest entry, so that its removal can be seen: afterwards a gem stands in front.
    History().front() = RandomLevelRewardType::Elixir;

    EXPECT_EQ(KindOf(Main().GetRandomEntity(rock_, 0)), RandomLevelRewardType::Coin);
    ASSERT_EQ(History().size(), 100U);
    EXPECT_EQ(History().front(), RandomLevelRewardType::Gem);
    EXPECT_EQ(History().back(), RandomLevelRewardType::Coin);
}

TEST_F(RewardFromRockInfoProviderTest, NoPositiveWeightGivesNoEntityAndLeavesTheHistory) {
    // The history has no coin, so Coin weighs 0, and Gem weighs -1. Neither can be drawn; the
    // result is null and nothing is recorded.
    SetWeights({{RandomLevelRewardType::Coin, "givenCount"}, {RandomLevelRewardType::Gem, "0 - 1"}});
    History() = {RandomLevelRewardType::Gem};

    EXPECT_EQ(Main().GetRandomEntity(rock_, 0), nullptr);
    EXPECT_EQ(History(), std::vector<RandomLevelRewardType>{RandomLevelRewardType::Gem});
}

TEST_F(RewardFromRockInfoProviderTest, EachDrawnKindGetsItsValue) {
    struct Case {
        RandomLevelRewardType type;
        std::int64_t fillTime;
        BigInteger income;
        std::int32_t rockLevel;
        BigInteger value;  // resources only
        // Empty for resources; a filled id sends the case to the chest checks below.
        std::string chestId;
    };
    // Coins with income: 10 * 15 + 2 * 100 + 5 * 1000 + 0 + 0.5 * 100000.
    const std::vector<Case> cases = {
        {RandomLevelRewardType::Coin, 0, 0, 1, 25, ""},
        {RandomLevelRewardType::Coin, 2'000'000, 0, 1, 50, ""},
        {RandomLevelRewardType::Coin, 0, 10, 1, 10 * 15 + 200 + 5000 + 50000, ""},
        {RandomLevelRewardType::Coin, 0, 10, 2, 10 * 30 + 200 + 5000 + 50000, ""},
        {RandomLevelRewardType::Coin, 2'000'000, 10, 1, 2 * (10 * 15 + 200 + 5000 + 50000), ""},
        {RandomLevelRewardType::Elixir, 0, 0, 1, 4, ""},
        {RandomLevelRewardType::Gem, 0, 0, 1, 2, ""},
        {RandomLevelRewardType::Crystal, 0, 0, 1, 6, ""},
        {RandomLevelRewardType::Crown, 0, 0, 1, 0, ""},
        {RandomLevelRewardType::WoodenChest, 0, 0, 1, 0, "wooden_r"},
        {RandomLevelRewardType::IronChest, 0, 0, 1, 0, "iron_r"},
    };
    // Supplies the 0.5 * 100000 = 50000 in the expected coin values. The item bonus stays 0.
    zones_.rockGoldBonus = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A single kind with a positive weight makes the draw certain, so the case does not depend
        // on the seed.
        SetWeights({{c.type, "1"}});
        // With zero income a coin pays the default 25 and not the formula. A fill time of
        // 2,000,000 lies past the fake's doubling point, so the amount is doubled: 25 becomes 50,
        // and 55350 becomes 110700.
        shafts_.income = c.income;
        rock_.SetLevel(c.rockLevel);
        const std::shared_ptr<field::Entity> entity = Main().GetRandomEntity(rock_, c.fillTime);
        ASSERT_NE(entity, nullptr);
        if (c.chestId.empty()) {
            EXPECT_EQ(ValueOf(entity), c.value);
        } else {
            const auto& chest = dynamic_cast<const field::Chest&>(*entity);
            // KindOf reports an iron chest as wooden too, so the id is what tells the two apart.
            EXPECT_EQ(chest.ChestId(), c.chestId);
            EXPECT_EQ(chest.Source(), common::ChestSource::Rock);
            EXPECT_TRUE(chest.Rewards().has_value());
            // The contents must have been requested for the very id that the chest carries.
            EXPECT_EQ(chests_.asked.back(), c.chestId);
        }
    }
}

TEST_F(RewardFromRockInfoProviderTest, BrokenLevelConfigsThrowWithWhatIsMissing) {
    // The fixture gives ids for wooden and iron chests only, so this kind is drawn but has no
    // chest to become.
    SetWeights({{RandomLevelRewardType::ForgedChest, "1"}});
    EXPECT_THROW(Main().GetRandomEntity(rock_, 0), std::runtime_error);

    SetWeights({{RandomLevelRewardType::Coin, "1"}});
    // Income has to be above zero here: at zero the coin pays the default amount, whatever the
    // rock's level.
    shafts_.income = 1;
    // Base coefficients exist for rock levels 1 and 2, so 7 has none.
    rock_.SetLevel(7);
    EXPECT_THROW(Main().GetRandomEntity(rock_, 0), std::runtime_error);

    // The argument is an index: 4 means level 5, and the fixture fills the rewards of level 1
    // only.
    SetLevel(4);
    // The message is checked as well, since the rock level set above is still without a
    // coefficient and would also end in a runtime_error.
    try {
        Main().GetRandomEntity(rock_, 0);
        FAIL() << "level 5 has no config";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("level 5"), std::string::npos) << error.what();
    }

    // Back to the configured level, so that the exception comes from the drawn kind and not from
    // the level.
    SetLevel(0);
    SetWeights({{RandomLevelRewardType::Undefined, "1"}});
    EXPECT_THROW(Main().GetRandomEntity(rock_, 0), std::out_of_range);
}

// The older balances draw from fixed weights and never touch the history.
TEST_F(RewardFromRockInfoProviderTest, TheBalanceVersionChoosesTheOlderPath) {
    // Each path can give just one kind, a crystal with history or a gem of 7 without, so the kind
    // of the entity shows which path ran.
    SetWeights({{RandomLevelRewardType::Crystal, "1"}});
    auto& old = configs_.RewardFromRockFill.Rewards[1].Random.emplace();
    old.RandomGemDrop.Amount = 7;
    old.RandomGemDrop.Chance = 1;

    struct Case {
        const char* version;
        RandomLevelRewardType expected;
    };
    const std::vector<Case> cases = {
        {"2.12.9", RandomLevelRewardType::Gem},     {"2.13", RandomLevelRewardType::Gem},
        {"", RandomLevelRewardType::Gem},           {"not a version", RandomLevelRewardType::Gem},
        {"2.13.0", RandomLevelRewardType::Crystal}, {"2.13.1", RandomLevelRewardType::Crystal},
        {"3.0.0", RandomLevelRewardType::Crystal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Without this the history would keep growing over the cases, and the size check of 1
        // would fail from the second newer version on.
        History().clear();
        SetBalance(c.version);
        const std::shared_ptr<field::Entity> entity = Main().GetRandomEntity(rock_, 0);
        ASSERT_EQ(KindOf(entity), c.expected);
        if (c.expected == RandomLevelRewardType::Gem) {
            EXPECT_EQ(ValueOf(entity), BigInteger(7));
            EXPECT_TRUE(History().empty());
        } else {
            EXPECT_EQ(History().size(), 1U);
        }
    }
}

TEST_F(RewardFromRockInfoProviderTest, TheOlderPathValuesItsDrawsAndDrawsChestIdsByTheirChances) {
    SetBalance("2.12.0");
    auto& old = configs_.RewardFromRockFill.Rewards[1].Random.emplace();
    old.RandomCoinDropWeight = 1;
    // With no income the older path also starts from the default 25 and doubles it at this fill
    // time.
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 2'000'000)), BigInteger(50));

    old.RandomCoinDropWeight = 0;
    old.RandomElixirDropWeight = 1;
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 0)), BigInteger(4));

    old.RandomElixirDropWeight = 0;
    // The wooden chest has an id but no chance, so only the iron one can be drawn.
    old.RandomWoodenChestDrop.Chance = 0;
    old.RandomWoodenChestDrop.ChestIds = {"w1"};
    old.RandomIronChestDrop.Chance = 2;
    old.RandomIronChestDrop.ChestIds = {"i1"};
    const auto chest = std::dynamic_pointer_cast<field::Chest>(Main().GetRandomEntity(rock_, 0));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->ChestId(), "i1");
    EXPECT_EQ(chest->Source(), common::ChestSource::Rock);

    // A chance without any id to pick from ends in null, not in an exception.
    old.RandomIronChestDrop.ChestIds.clear();
    EXPECT_EQ(Main().GetRandomEntity(rock_, 0), nullptr);

    old.RandomIronChestDrop.Chance = 0;
    EXPECT_EQ(Main().GetRandomEntity(rock_, 0), nullptr);
    // None of the draws above, with or without a result, was recorded.
    EXPECT_TRUE(History().empty());
}

// The older path makes one entity per candidate, in the bag's order, before its draw, and the one
// drawn is the reward: a reference source with the same seed replays the ids and the draws.
TEST_F(RewardFromRockInfoProviderTest, TheOlderPathMakesEveryCandidateBeforeItsDraw) {
    SetBalance("2.12.0");
    auto& old = configs_.RewardFromRockFill.Rewards[1].Random.emplace();
    old.RandomCoinDropWeight = 1;
    old.RandomElixirDropWeight = 1;
    old.RandomGemDrop = {1, 7};
    old.RandomWoodenChestDrop = {1, {"w1", "w2"}};
    // The order matters: ids are taken from the random source in this order, and the reference
    // below has to take them the same way.
    const std::vector<common::EntityType> candidates = {common::EntityType::Coin, common::EntityType::Elixir,
                                                        common::EntityType::Gem, common::EntityType::Chest};
    platform::device::RandomSource reference(Seed);
    std::map<common::EntityType, int> seen;
    for (int draw = 0; draw < 40; ++draw) {
        std::map<common::EntityType, std::int32_t> ids;
        common::WeightedBag<common::EntityType> bag(common::WeightedBag<common::EntityType>::From(reference));
        for (const common::EntityType kind : candidates) {
            // Four ids are taken before the draw although only one entity is handed out, so each
            // round uses the same count of numbers up to this point.
            ids[kind] = reference.NextInt(0, 2147483647);
            bag.Add(kind, 1);
        }
        common::EntityType expected{};
        ASSERT_TRUE(bag.GetFromBag(expected));
        std::string chestId;
        if (expected == common::EntityType::Chest) {
            // The chest's id is a second draw, made after the main one and only when a chest came
            // out. Making it in other rounds would put the two sources out of step.
            common::WeightedBag<std::string> chests(common::WeightedBag<std::string>::From(reference));
            chests.Add("w1", 1);
            chests.Add("w2", 1);
            ASSERT_TRUE(chests.GetFromBag(chestId));
        }

        const auto entity = std::dynamic_pointer_cast<field::Entity>(Main().GetRandomEntity(rock_, 0));
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(entity->EntityType(), expected) << "draw " << draw;
        // Equal ids show that the entity handed out is the one made before the draw, not a new one
        // built afterwards.
        EXPECT_EQ(entity->Id(), ids[expected]) << "draw " << draw;
        if (!chestId.empty()) {
            EXPECT_EQ(dynamic_cast<const field::Chest&>(*entity).ChestId(), chestId);
        }
        ++seen[expected];
    }
    // Each of the four candidates must come up at least once in the 40 draws, or its branch was
    // not tested.
    EXPECT_EQ(seen.size(), candidates.size());
}

TEST_F(RewardFromRockInfoProviderTest, InRockResourcesAndChestsComeFromTheLevelsConcreteBlock) {
    // Gems and crystals take their counts from the level's block, while elixir is computed from
    // its formula text, "bi(40)".
    EXPECT_EQ(Main().GetConcreteEntity(field::GemInRock{})->Value(), BigInteger(3));
    EXPECT_EQ(Main().GetConcreteEntity(field::CrystalInRock{})->Value(), BigInteger(9));
    EXPECT_EQ(Main().GetConcreteEntity(field::ElixirInRock{})->Value(), BigInteger(40));
    EXPECT_NE(std::dynamic_pointer_cast<field::Gem>(Main().GetConcreteEntity(field::GemInRock{})), nullptr);
    // A key has no entry among these resources, so asking for it is an error and not an empty
    // result.
    EXPECT_THROW(Main().GetConcreteEntity(field::KeyInRock{}), std::runtime_error);

    EXPECT_EQ(Main().GetChestId(field::WoodenChestInRock{}), "wooden_a");
    // Two ids are configured and one is picked at random, so only membership in the list is
    // checked.
    for (int draw = 0; draw < 20; ++draw) {
        const std::string id = Main().GetChestId(field::GoldChestInRock{});
        EXPECT_TRUE(id == "golden_a" || id == "golden_b") << id;
    }
}

// A balance-version reload fills the configs anew while the scene and its provider live on: the
// next reward must follow the new texts, not what was compiled from the old ones.
TEST_F(RewardFromRockInfoProviderTest, NewFormulaTextsAreCompiledAgainAfterTheConfigsChange) {
    // These first calls make the provider compile the old texts. Without them the second half
    // would compile for the first time and prove nothing.
    EXPECT_EQ(Main().GetConcreteEntity(field::ElixirInRock{})->Value(), BigInteger(40));
    SetWeights({{RandomLevelRewardType::Elixir, "1"}});
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 0)), BigInteger(4));
    shafts_.income = 10;
    SetWeights({{RandomLevelRewardType::Coin, "1"}});
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 0)), BigInteger(10 * 15 + 200 + 5000));

    configs_.RewardFromRockFill.ElixirInRockFormula = "bi(41)";
    configs_.RewardFromRockFill.RandomDropElixirFormula = "bi(5)";
    configs_.CoinRewardsFromRockFill.RewardFormula = "income + bi(7)";

    EXPECT_EQ(Main().GetConcreteEntity(field::ElixirInRock{})->Value(), BigInteger(41));
    // The weights still name only coins, and the new formula gives 10 + 7 = 17.
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 0)), BigInteger(17));
    SetWeights({{RandomLevelRewardType::Elixir, "1"}});
    EXPECT_EQ(ValueOf(Main().GetRandomEntity(rock_, 0)), BigInteger(5));
}

// Each text weighs the number it starts with.
class CountingWeights final : public IHistoryWeightFormulaInfo {
public:
    // stof reads the leading number and ignores the rest, so "35956 + givenCount" weighs 35956.
    // Each call is logged, which lets the test count compilations.
    WeightFunction ParseRandomRewardWeightFormula(const std::string& formula) const override {
        compiled.push_back(formula);
        const float weight = std::stof(formula);
        return [weight](float, float) { return weight; };
    }
    // Mutable because the interface's parse method is const.
    mutable std::vector<std::string> compiled;
};

TEST(HistoryFormulasCacheTest, EachTextIsCompiledOnceAndDifferentTextsNeverShareAFunction) {
    CountingWeights parser;
    HistoryFormulasCache cache(parser);
    EXPECT_FLOAT_EQ(cache["1"](0, 0), 1.0f);
    EXPECT_FLOAT_EQ(cache["22"](0, 0), 22.0f);
    // Asked a second time: the value must come from the cache, and "1" must not appear twice in
    // the parser's log.
    EXPECT_FLOAT_EQ(cache["1"](0, 0), 1.0f);
    // The 32-bit hash codes of these two texts are equal (with the standard library's string hash).
    EXPECT_FLOAT_EQ(cache["35956 + givenCount"](0, 0), 35956.0f);
    // A cache that used the hash code alone as its key would hand back the function for 35956
    // here.
    EXPECT_FLOAT_EQ(cache["47304 + givenCount"](0, 0), 47304.0f);
    EXPECT_FLOAT_EQ(cache["35956 + givenCount"](0, 0), 35956.0f);
    // The log holds each text once, in the order of first asking.
    EXPECT_EQ(parser.compiled,
              (std::vector<std::string>{"1", "22", "35956 + givenCount", "47304 + givenCount"}));
    EXPECT_EQ(cache.Count(), 4U);
    EXPECT_THROW(cache[""], std::invalid_argument);
}

}  // namespace
}  // namespace tobrins::balance
