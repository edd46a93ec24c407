/*
 * These tests pin down how a reward row turns an amount and a float multiplier into a payout, how
 * content rows become rewards, and what a pre-calculated copy keeps. The rewards under test come
 * from Reward, apart from those FromContent builds. NumberEvaluator stands in for the formula
 * engine by parsing formulas as plain integers, so the expected amounts can be worked out by hand.
 * The copy test joins these parts: it evaluates the source, freezes it and evaluates the frozen
 * copy again.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ContentConfig.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::rewards {
namespace {

using config::UniversalRewardType;
using platform::log::LogLevel;
using platform::numeric::BigInteger;

// The level defaults to an empty string, which is present, and not to an absent optional. A test
// that needs an absent formula has to reset the field afterwards.
UniversalRewardConfig Reward(UniversalRewardType type, std::string value, float multiplier,
                             std::optional<std::string> level = std::string()) {
    return UniversalRewardConfig(type, std::move(value), "test", "id", common::RarityType::Common,
                                 common::RareItemType::Undefined, std::move(level), multiplier,
                                 common::AdventureVisualTypes::Maya);
}

// Reads formulas as plain numbers, and counts what the multiplier did.
class NumberEvaluator final : public IUniversalRewardEvaluator {
public:
    // Dereferences the formula unchecked, so a reward whose ValueFormula is absent must not get
    // here. The multiplier goes through the reward's own ApplyMultiplier, which puts its rounding
    // under test as well.
    BigInteger GetValue(const UniversalRewardConfig& config, bool reduceToInt) const override {
        return config.ApplyMultiplier(BigInteger::Parse(*config.ValueFormula), reduceToInt);
    }
    // The level ignores the multiplier. An absent LevelFormula must not reach this dereference
    // either.
    BigInteger GetLevel(const UniversalRewardConfig& config) const override {
        return BigInteger::Parse(*config.LevelFormula);
    }
};

TEST(UniversalRewardConfigTest, MultipliersApplyExactlyAsTheyReadInTheConfig) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        // Amounts and results are text because some of them do not fit in 64 bits.
        const char* amount;
        float multiplier;
        bool reduceToInt;
        const char* expected;
    };
    // The multiplier counts as the decimal it reads as, not as its binary float: 0.7F is slightly
    // below 0.7, and cutting 10 times that value would give 6 instead of 7. Fractions are dropped
    // after multiplying, so 7 x 0.7 = 4.9 pays 4. With reduceToInt the multiplier is rounded up
    // first: 10 x 1.2 becomes 10 x 2 = 20, and 3 x -1.5 becomes 3 x -1 = -3. The 30-digit rows
    // fail if the product passes through a double.
    const std::vector<Case> cases{
        {"10", 0.7F, false, "7"},
        {"7", 0.7F, false, "4"},
        {"7", 1.5F, false, "10"},
        {"2", 1.5F, false, "3"},
        {"2", 1.5F, true, "4"},
        {"10", 1.2F, true, "20"},
        {"5", 3.0F, true, "15"},
        {"3", -1.5F, true, "-3"},
        {"100", 0.07F, false, "7"},
        {"10", 1e20F, false, "1000000000000000000000"},
        {"123456789012345678901234567890", 0.5F, false, "61728394506172839450617283945"},
        {"123456789012345678901234567890", 1.0F, true, "123456789012345678901234567890"},
        {"10", 0.0F, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + std::to_string(c.multiplier));
        const UniversalRewardConfig reward = Reward(UniversalRewardType::Gem, c.amount, c.multiplier);
        EXPECT_EQ(reward.ApplyMultiplier(BigInteger::Parse(c.amount), c.reduceToInt).ToString(), c.expected);
    }

    // A multiplier that is no number pays nothing, never a negative count, and says why.
    for (const float broken : {infinity, -infinity, std::nanf("")}) {
        // A fresh capture on each pass means the message has to come from this multiplier and not
        // from the one before.
        platform::log::ScopedLogCapture log;
        const UniversalRewardConfig reward = Reward(UniversalRewardType::Chest, "10", broken);
        EXPECT_EQ(reward.ApplyMultiplier(10, false), 0);
        EXPECT_EQ(reward.ApplyMultiplier(10, true), 0);
        // Infinity and NaN have no integer value, and converting them directly is undefined in
        // C++, so they need a branch of their own.
        EXPECT_EQ(reward.ReducedToIntegerMultiplier(), 0);
        EXPECT_TRUE(log.Contains("no finite number", LogLevel::Error));
    }
}

TEST(UniversalRewardConfigTest, ReducedMultiplierRoundsUp) {
    // Rounding goes towards positive infinity and not away from zero: 0.01 becomes 1, while -1.5
    // becomes -1.
    const std::vector<std::pair<float, std::int32_t>> cases{
        {1.2F, 2}, {3.0F, 3}, {-1.5F, -1}, {0.01F, 1}, {1.0F, 1}};
    for (const auto& [multiplier, expected] : cases) {
        EXPECT_EQ(Reward(UniversalRewardType::Chest, "1", multiplier).ReducedToIntegerMultiplier(), expected)
            << multiplier;
    }
}

TEST(UniversalRewardConfigTest, CorruptedMeansNoKindNoFormulaOrNoMultiplier) {
    EXPECT_FALSE(Reward(UniversalRewardType::Crown, "1", 1.0F).IsCorrupted());
    // An empty formula is still a formula; what counts as corrupted is an absent one, as the reset
    // below shows.
    EXPECT_FALSE(Reward(UniversalRewardType::Gem, "", 1.0F).IsCorrupted());
    EXPECT_TRUE(Reward(UniversalRewardType::None, "1", 1.0F).IsCorrupted());
    EXPECT_TRUE(Reward(UniversalRewardType::Gem, "1", 0.0F).IsCorrupted());
    UniversalRewardConfig absent = Reward(UniversalRewardType::Gem, "1", 1.0F);
    absent.ValueFormula.reset();
    EXPECT_TRUE(absent.IsCorrupted());
}

TEST(UniversalRewardConfigTest, ConfigRowsConvertByKind) {
    struct Case {
        UniversalRewardType type;
        std::optional<std::string> value;
        std::string id;
        common::RarityType rarity;
        common::RareItemType item;
        std::string level;
    };
    // Fills every source column with a distinct value, so a kind that reads a column it should
    // ignore shows up as a wrong field.
    const auto row = [](UniversalRewardType type) {
        config::ContentConfig content;
        content.RewardType = type;
        content.RewardQueryId = "query";
        content.Amount = "5";
        content.CardRarity = common::RarityType::Epic;
        content.ScrollType = common::RareItemType::WorkerLimit;
        content.TimePotionSlotId = "slot";
        return content;
    };
    using common::RareItemType;
    using common::RarityType;
    // Worker and Dynamite move the amount into the level and pay a count of "1". TimePotion takes
    // its id from the slot column. RandomCard alone keeps the rarity and Scroll alone the item
    // type; RequiredSpecificCard drops the query id.
    const std::vector<Case> cases{
        {UniversalRewardType::Chest, "5", "query", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::Worker, "1", "", RarityType::Common, RareItemType::Undefined, "5"},
        {UniversalRewardType::Dynamite, "1", "", RarityType::Common, RareItemType::Undefined, "5"},
        {UniversalRewardType::TimePotion, "5", "slot", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::RandomCard, "5", "", RarityType::Epic, RareItemType::Undefined, ""},
        {UniversalRewardType::SpecificCard, "5", "query", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::Scroll, "5", "", RarityType::Common, RareItemType::WorkerLimit, ""},
        {UniversalRewardType::DailyRewards, "5", "query", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::PremiumPass, "5", "query", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::RequiredSpecificCard, "5", "", RarityType::Common, RareItemType::Undefined, ""},
        {UniversalRewardType::Gem, "5", "", RarityType::Common, RareItemType::Undefined, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const UniversalRewardConfig reward =
            UniversalRewardConfig::FromContent(row(c.type), "dailyQuestReward");
        EXPECT_EQ(reward.Type, c.type);
        EXPECT_EQ(reward.ValueFormula, c.value);
        EXPECT_EQ(reward.Id, c.id);
        EXPECT_EQ(reward.Rarity, c.rarity);
        EXPECT_EQ(reward.ItemType, c.item);
        EXPECT_EQ(reward.LevelFormula, c.level);
        EXPECT_EQ(reward.Source, "dailyQuestReward");
        EXPECT_EQ(reward.Multiplier, 1.0F);
        EXPECT_EQ(reward.AdventureVisualType, common::AdventureVisualTypes::Maya);
    }
    // A row without an amount must give an absent formula, not an empty one, because IsCorrupted
    // tells the two apart.
    config::ContentConfig empty;
    empty.RewardType = UniversalRewardType::Gem;
    EXPECT_FALSE(UniversalRewardConfig::FromContent(empty, "x").ValueFormula.has_value());
}

// A frozen copy pays later exactly what the original pays now: its multiplier is not applied twice.
TEST(UniversalRewardConfigTest, APreCalculatedCopyPaysTheSameAmountOnce) {
    const NumberEvaluator evaluator;
    struct Case {
        UniversalRewardType type;
        const char* value;
        float multiplier;
        bool reduceToInt;
    };
    // The plain rows fail if the copy keeps the multiplier: 7 x 1.5 freezes as "10", and applying
    // 1.5 again would pay 15. The Chest row also shows that the copy chooses the rounding by kind:
    // 2 x 1.5 has to freeze as "4", with the multiplier rounded up to 2, and not as "3".
    const std::vector<Case> cases{
        {UniversalRewardType::Gem, "120", 1.0F, false},
        {UniversalRewardType::Gem, "7", 1.5F, false},
        {UniversalRewardType::Coin, "10", 0.7F, false},
        {UniversalRewardType::Chest, "2", 1.5F, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const UniversalRewardConfig source = Reward(c.type, c.value, c.multiplier);
        const UniversalRewardConfig frozen(source, evaluator);
        EXPECT_EQ(frozen.ValueFormula, evaluator.GetValue(source, c.reduceToInt).ToString());
        EXPECT_EQ(evaluator.GetValue(frozen, c.reduceToInt), evaluator.GetValue(source, c.reduceToInt));
        EXPECT_EQ(frozen.Type, source.Type);
        EXPECT_EQ(frozen.Id, source.Id);
        EXPECT_EQ(frozen.LevelFormula, std::string());
    }
    const UniversalRewardConfig worker = Reward(UniversalRewardType::Worker, "1", 1.0F, "12");
    EXPECT_EQ(UniversalRewardConfig(worker, evaluator).LevelFormula, "12");
    // With no level and an empty value, the copy has to carry both over as they are; passing the
    // absent level to the evaluator would dereference an empty optional.
    UniversalRewardConfig absent = Reward(UniversalRewardType::Worker, "", 1.0F);
    absent.LevelFormula.reset();
    const UniversalRewardConfig frozenAbsent(absent, evaluator);
    EXPECT_FALSE(frozenAbsent.LevelFormula.has_value());
    EXPECT_EQ(frozenAbsent.ValueFormula, std::string());
}

}  // namespace
}  // namespace tobrins::meta::rewards
