#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "balance/IChestFormulaInfo.h"
#include "config/ChestConfig.h"
#include "config/ChestConfigExtensions.h"
#include "config/ChestExtensions.h"
#include "config/ChestRewardsBaseExtensions.h"
#include "config/ChestRewardsExtensions.h"
#include "config/ChestSourceExtensions.h"
#include "config/ChestState.h"
#include "config/ChestsConfig.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using common::ChestSource;
using common::ChestVisualType;
using common::RareItemType;
using common::RarityType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Formula texts are the values they stand for; a chance formula answers its value whatever its
// arguments, which it records. Every text compiled is noted.
class FakeChestFormulas final : public balance::IChestFormulaInfo {
public:
    CountFunction ParseTotalCardsFormula(const std::string& formula) override { return Count(formula); }
    CountFunction ParseGuaranteedCardsFormula(const std::string& formula) override { return Count(formula); }
    AmountFunction ParseMinElixirFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMaxElixirFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMinJettonFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseMaxJettonFormula(const std::string& formula) override { return Amount(formula); }
    AmountFunction ParseScrollCountFormula(const std::string& formula) override { return Amount(formula); }
    ChanceFunction ParseScrollsDropChanceFormula(const std::string& formula) override {
        return Chance(formula);
    }
    ChanceFunction ParseJettonsDropChanceFormula(const std::string& formula) override {
        return Chance(formula);
    }

    std::vector<std::string> compiled;
    std::vector<std::pair<float, float>> chanceArguments;

private:
    CountFunction Count(const std::string& formula) {
        compiled.push_back(formula);
        const auto value = static_cast<std::int32_t>(std::stoll(formula));
        return [value] { return value; };
    }
    AmountFunction Amount(const std::string& formula) {
        compiled.push_back(formula);
        const BigInteger value = BigInteger::Parse(formula);
        return [value] { return value; };
    }
    ChanceFunction Chance(const std::string& formula) {
        compiled.push_back(formula);
        const float value = std::stof(formula);
        return [this, value](float giveCount, float historyLength) {
            chanceArguments.emplace_back(giveCount, historyLength);
            return value;
        };
    }
};

class ChestCalculationTest : public ::testing::Test {
protected:
    FakeChestFormulas engine_;
};

TEST_F(ChestCalculationTest, TheMagicLevelBonusIsTheCeilingOfTheScaledCountAndSaturates) {
    const struct {
        const char* baseCards;
        float factor;
        std::int32_t bonus;
        std::int32_t total;
    } rows[] = {
        {"3", 0.25F, 1, 4},
        {"4", 0.25F, 1, 5},
        {"0", 0.25F, 0, 0},
        {"8", 0.25F, 2, 10},
        {"3", 0.0F, 0, 3},
        // Multiplied in single precision: 10 x 0.1f is exactly 1 there.
        {"10", 0.1F, 1, 11},
        {"1000", -0.5F, -500, 500},
        {"2147483647", 1.0F, kMax, kMax},
        {"5", kInfinity, kMax, kMax},
        {"5", -kInfinity, kMin, kMin + 5},
        {"-2147483648", 2.0F, kMin, kMin},
        {"5", std::numeric_limits<float>::quiet_NaN(), 0, 5},
    };
    for (const auto& row : rows) {
        ChestConfig chest;
        chest.TotalCardsFormula = row.baseCards;
        const ChestCardsRewardInfo cards = ChestExtensions::GetCardsCount(chest, engine_, row.factor);
        const std::string label = std::string(row.baseCards) + " x " + std::to_string(row.factor);
        EXPECT_EQ(cards.BaseCards, static_cast<std::int32_t>(std::stoll(row.baseCards))) << label;
        EXPECT_EQ(cards.BonusCards, row.bonus) << label;
        EXPECT_EQ(cards.TotalCards, row.total) << label;
        if (!std::isnan(row.factor)) {
            EXPECT_EQ(cards.MagicLevelBonus, row.factor) << label;
        }
    }
}

TEST_F(ChestCalculationTest, GuaranteedCardsFollowTheConfigOrderWithTheSameBonus) {
    ChestConfig chest;
    chest.GuaranteedCards.insert_or_assign(RarityType::Rare, "3");
    chest.GuaranteedCards.insert_or_assign(RarityType::Common, "1");
    const std::vector<GuaranteedCardsRewardInfo> cards =
        ChestExtensions::GetGuaranteedCardCounts(chest, engine_, 0.5F);
    EXPECT_EQ(cards, (std::vector<GuaranteedCardsRewardInfo>{{RarityType::Rare, 5, 3, 2, 0.5F},
                                                             {RarityType::Common, 2, 1, 1, 0.5F}}));
    EXPECT_EQ(
        cards[0].ToString(),
        "GuaranteedCardsRewardInfo { TotalCards = 5, BaseCards = 3, BonusCards = 2, MagicLevelBonus = 0.5, "
        "RarityType = Rare }");
    EXPECT_TRUE(ChestExtensions::GetGuaranteedCardCounts(ChestConfig{}, engine_, 0.5F).empty());
}

TEST_F(ChestCalculationTest, DropChancesArePercentsTurnedIntoProbabilities) {
    const struct {
        const char* percent;
        float chance;
        std::size_t errors;
    } rows[] = {{"42", 0.42F, 0}, {"150", 1.0F, 0}, {"-5", 0.0F, 0}, {"100", 1.0F, 0},
                {"0", 0.0F, 0},   {"inf", 1.0F, 0}, {"nan", 0.0F, 2}};
    for (const auto& row : rows) {
        ChestConfig chest;
        chest.JettonsDropChanceFormula = row.percent;
        chest.ScrollsDropChanceFormula = row.percent;
        ScopedLogCapture log;
        EXPECT_FLOAT_EQ(ChestExtensions::GetJettonsDropChance(chest, engine_, 3, 7), row.chance)
            << row.percent;
        EXPECT_FLOAT_EQ(ChestExtensions::GetScrollsDropChance(chest, engine_, 3, 7), row.chance)
            << row.percent;
        EXPECT_EQ(log.Count(LogLevel::Error), row.errors) << row.percent;
    }
    EXPECT_EQ(engine_.chanceArguments.size(), 14u);
    for (const auto& [giveCount, historyLength] : engine_.chanceArguments) {
        EXPECT_EQ(giveCount, 3.0F);
        EXPECT_EQ(historyLength, 7.0F);
    }
}

TEST_F(ChestCalculationTest, AmountsComeFromTheirFormulasAndJettonsAreOptional) {
    ChestConfig chest;
    chest.Id = "iron_chest";
    chest.MinElixirFormula = "20";
    chest.MaxElixirFormula = "123456789012345678901234567890";
    chest.ScrollsFormula = "2";
    EXPECT_EQ(ChestExtensions::GetElixirRandomMin(chest, engine_), 20);
    EXPECT_EQ(ChestExtensions::GetElixirRandomMax(chest, engine_).ToString(),
              "123456789012345678901234567890");
    EXPECT_EQ(ChestExtensions::GetScrollCount(chest, engine_), 2);
    engine_.compiled.clear();
    {
        ScopedLogCapture log;
        EXPECT_EQ(ChestExtensions::GetJettonRandomMin(chest, engine_), 0);
        EXPECT_EQ(ChestExtensions::GetJettonRandomMax(chest, engine_), 0);
        EXPECT_TRUE(engine_.compiled.empty()) << "a chest without jetton formulas compiles none";
        EXPECT_TRUE(log.Messages().empty());
    }
    chest.MinJettonFormula = "1";
    chest.MaxJettonFormula = "4";
    EXPECT_EQ(ChestExtensions::GetJettonRandomMin(chest, engine_), 1);
    EXPECT_EQ(ChestExtensions::GetJettonRandomMax(chest, engine_), 4);

    // A formula the chest needs but lacks counts as 0 and is logged.
    ScopedLogCapture log;
    EXPECT_EQ(ChestExtensions::GetCardsCount(chest, engine_, 0.5F), (ChestCardsRewardInfo{0, 0, 0, 0.5F}));
    EXPECT_FLOAT_EQ(ChestExtensions::GetScrollsDropChance(chest, engine_, 0, 0), 0.0F);
    EXPECT_TRUE(log.Contains("Chests> chest iron_chest has no totalCardsFormula", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Chests> chest iron_chest has no scrollsDropChanceFormula", LogLevel::Error));
}

class DeprecatedChestTest : public ::testing::Test {
protected:
    static ChestsConfig Chests(const std::vector<std::string>& ids) {
        ChestsConfig chests;
        for (const std::string& id : ids) {
            ChestConfig chest;
            chest.Id = id;
            chests.insert_or_assign(id, chest);
        }
        return chests;
    }
};

TEST_F(DeprecatedChestTest, AnOldIdFindsTheFirstCurrentChestOfItsKind) {
    const ChestsConfig chests =
        Chests({"chest_royal", "chest_gold_new", "Forged_Chest", "chest_wood", "chest_gold_other", "iron"});
    const struct {
        const char* id;
        const char* expected;
        bool logged;
    } rows[] = {
        {"chest_gold_new", "chest_gold_new", false},
        {"Chest_Gold_2", "chest_gold_new", false},
        {"forged_chest_old", "Forged_Chest", false},
        {"FORGED", "Forged_Chest", false},
        // The list order decides between two words.
        {"gold_wood", "chest_wood", false},
        {"silver_7", "chest_royal", false},
        {"forgen_chest", "chest_royal", true},
        {"mystery", "chest_royal", true},
        {"", "chest_royal", true},
    };
    for (const auto& row : rows) {
        ScopedLogCapture log;
        const ChestConfig* chest = ChestConfigExtensions::Get(chests, row.id);
        ASSERT_NE(chest, nullptr) << row.id;
        EXPECT_EQ(chest->Id, row.expected) << row.id;
        EXPECT_EQ(log.Count(LogLevel::Error), row.logged ? 1u : 0u) << row.id;
    }
    ScopedLogCapture log;
    ChestConfigExtensions::ReplaceDeprecatedChest("Old_Mystery", chests);
    EXPECT_TRUE(log.Contains("Chests> Can't Replace Deprecated Chest id: old_mystery", LogLevel::Error));
}

TEST_F(DeprecatedChestTest, AConfigWithoutChestsHasNoAnswer) {
    ScopedLogCapture log;
    EXPECT_EQ(ChestConfigExtensions::Get(ChestsConfig{}, "wooden_chest"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Chests> "));
}

ChestRewardsBase Amounts(int crowns, int elixirs, int jettons, std::int64_t seconds,
                         std::vector<std::pair<std::string, int>> cards,
                         std::vector<std::pair<RareItemType, int>> scrolls = {}) {
    ChestRewardsBase rewards;
    rewards.Crowns = crowns;
    rewards.Elixirs = elixirs;
    rewards.Jettons = jettons;
    rewards.TemporaryNoAdsDurationSeconds = seconds;
    for (const auto& [id, count] : cards) {
        rewards.Cards.insert_or_assign(id, BigInteger(count));
    }
    for (const auto& [type, count] : scrolls) {
        rewards.Scrolls.insert_or_assign(type, BigInteger(count));
    }
    return rewards;
}

TEST(ChestRewardsTest, TheBasePartIsTheTotalsLessTheBonusNeverBelowZero) {
    using S = RareItemType;
    const struct {
        const char* name;
        ChestRewardsBase totals;
        ChestRewardsBase bonus;
        ChestRewardsBase base;
    } rows[] = {
        {"cards used up by the bonus are dropped", Amounts(10, 0, 0, 0, {{"A", 5}, {"B", 2}}),
         Amounts(3, 0, 0, 0, {{"B", 2}}), Amounts(7, 0, 0, 0, {{"A", 5}})},
        {"scrolls alike", Amounts(0, 50, 4, 60, {}, {{S::WorkerLimit, 3}, {S::ObstacleReward, 1}}),
         Amounts(0, 20, 1, 30, {}, {{S::ObstacleReward, 1}}),
         Amounts(0, 30, 3, 30, {}, {{S::WorkerLimit, 3}})},
        {"a larger bonus leaves 0", Amounts(2, 5, 1, 10, {{"A", 1}}), Amounts(5, 9, 4, 3600, {{"A", 3}}),
         Amounts(0, 0, 0, 0, {})},
        {"a bonus card without a base entry is dropped", Amounts(0, 0, 0, 0, {{"A", 2}}),
         Amounts(0, 0, 0, 0, {{"Z", 1}}), Amounts(0, 0, 0, 0, {{"A", 2}})},
        {"entries already at 0 go too", Amounts(1, 1, 1, 1, {{"A", 0}, {"B", 4}}), Amounts(0, 0, 0, 0, {}),
         Amounts(1, 1, 1, 1, {{"B", 4}})},
        {"seconds at the limits", Amounts(0, 0, 0, std::numeric_limits<std::int64_t>::max(), {}),
         Amounts(0, 0, 0, -1, {}), Amounts(0, 0, 0, std::numeric_limits<std::int64_t>::max(), {})},
    };
    for (const auto& row : rows) {
        ChestRewards rewards;
        static_cast<ChestRewardsBase&>(rewards) = row.totals;
        rewards.BonusRewards = row.bonus;
        EXPECT_EQ(ChestRewardsExtensions::GetBaseRewards(rewards), row.base) << row.name;
    }

    // Without a bonus part the totals are the base, as they are.
    ChestRewards noBonus;
    static_cast<ChestRewardsBase&>(noBonus) = Amounts(4, 3, 2, 1, {{"A", 0}});
    EXPECT_EQ(ChestRewardsExtensions::GetBaseRewards(noBonus), Amounts(4, 3, 2, 1, {{"A", 0}}));
}

TEST(ChestRewardsTest, TotalsMadeFromAmountsOwnTheirMaps) {
    const ChestRewardsBase source = Amounts(1, 2, 3, 4, {{"A", 5}}, {{RareItemType::WorkerLimit, 6}});
    ChestRewards rewards = ChestRewardsBaseExtensions::ToChestRewards(source);
    EXPECT_EQ(static_cast<const ChestRewardsBase&>(rewards), source);
    ASSERT_TRUE(rewards.BonusRewards.has_value());
    EXPECT_EQ(*rewards.BonusRewards, ChestRewardsBase{});

    rewards.Cards.insert_or_assign("B", BigInteger(1));
    rewards.Scrolls.erase(RareItemType::WorkerLimit);
    EXPECT_EQ(source.Cards.size(), 1u);
    EXPECT_EQ(source.Scrolls.size(), 1u);
}

TEST(ChestSourceTest, SourcesHaveAnalyticsIdsAndSomeTextsNameThem) {
    const std::map<ChestSource, std::int32_t> ids = {
        {ChestSource::Unknown, -1},    {ChestSource::ChestInRock, 1},  {ChestSource::Rock, 2},
        {ChestSource::Shaft, 3},       {ChestSource::Gate, 4},         {ChestSource::Portal, 5},
        {ChestSource::StorePaid, 6},   {ChestSource::StoreFree, 7},    {ChestSource::Event, 8},
        {ChestSource::Promotion, 9},   {ChestSource::MiniGame, -1},    {ChestSource::Mail, 10},
        {ChestSource::Cones, -1},      {ChestSource::Surprise, -1},    {ChestSource::Vudovorav, -1},
        {ChestSource::DailyTasks, 12}, {ChestSource::JettonsShop, 13}, {ChestSource::RubyPromotion, 14},
    };
    ASSERT_EQ(ids.size(), 18u);
    for (const auto& [source, id] : ids) {
        ScopedLogCapture log;
        EXPECT_EQ(ChestSourceExtensions::ToAnalytics(source), id) << static_cast<int>(source);
        EXPECT_EQ(log.Count(LogLevel::Error), id < 0 ? 1u : 0u) << static_cast<int>(source);
    }
    ScopedLogCapture log;
    ChestSourceExtensions::ToAnalytics(ChestSource::MiniGame);
    EXPECT_TRUE(log.Contains("Analytics error. Unexpected chest source MiniGame", LogLevel::Error));

    const std::vector<std::pair<const char*, ChestSource>> texts = {
        {"cones", ChestSource::Cones},
        {"jettonsShop", ChestSource::JettonsShop},
        {"jettonsShopBonusReward", ChestSource::JettonsShop},
        {"dailyQuestReward", ChestSource::DailyTasks},
        {"dailyQuestHammersReward", ChestSource::DailyTasks},
        {"LevelProgressReward", ChestSource::RubyPromotion},
        {"Cones", ChestSource::Unknown},
        {"levelProgressReward", ChestSource::Unknown},
        {"shop", ChestSource::Unknown},
        {"", ChestSource::Unknown},
    };
    for (const auto& [text, source] : texts) {
        EXPECT_EQ(ChestSourceExtensions::GetSource(text), source) << text;
    }
}

TEST(ChestLookTest, LooksHaveNameTokensAndAnalyticsIds) {
    const struct {
        ChestVisualType look;
        const char* token;
        std::int32_t analytics;
    } rows[] = {
        {ChestVisualType::Wooden, "ChestNameWooden", 1}, {ChestVisualType::Forged, "ChestNameForged", 3},
        {ChestVisualType::Iron, "ChestNameIron", 2},     {ChestVisualType::Silver, "ChestNameSilver", 4},
        {ChestVisualType::Golden, "ChestNameGolden", 5}, {ChestVisualType::Royal, "ChestNameRoyal", 6},
        {ChestVisualType::Super, "ChestNameSuper", 7},   {ChestVisualType::Mega, "ChestNameMega", 8},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ChestExtensions::GetNameToken(row.look), row.token);
        EXPECT_EQ(ChestExtensions::ChestVisualTypeToAnalytics(row.look), row.analytics) << row.token;
    }
    ScopedLogCapture log;
    EXPECT_EQ(ChestExtensions::ChestVisualTypeToAnalytics(static_cast<ChestVisualType>(12)), -1);
    EXPECT_TRUE(log.Contains("Chests> Unexpected chest 12", LogLevel::Error));
}

TEST(ChestConfigTest, AChestIsReadWithItsKeysAndKeepsItsDropChancesFromTheFirstUse) {
    const auto chests = platform::json::FromJson<ChestsConfig>(
        R"({"b_chest":{"id":"b_chest","type":"Golden","rarityWeights":{"Common":"70","Rare":"5"},)"
        R"("guaranteedCards":{"Epic":"1"},"totalCardsFormula":"6","temporaryNoAdsDurationSeconds":3600},)"
        R"("a_chest":{"id":"a_chest","type":2}})");
    ASSERT_TRUE(chests.has_value());
    ASSERT_EQ(chests->size(), 2u);
    EXPECT_EQ(chests->begin()->first, "b_chest");
    const ChestConfig& golden = chests->at("b_chest");
    EXPECT_EQ(golden.Type, ChestVisualType::Golden);
    EXPECT_EQ(golden.ChestNameToken(), "ChestNameGolden");
    EXPECT_EQ(golden.TemporaryNoAdsDurationSeconds, 3600);
    EXPECT_EQ(golden.GuaranteedCards.at(RarityType::Epic), "1");
    EXPECT_FALSE(golden.MinJettonFormula.has_value());
    EXPECT_EQ(chests->at("a_chest").Type, ChestVisualType::Iron);

    ChestConfig chest = golden;
    const balance::CardDropChances& chances = chest.CardDropChances();
    EXPECT_EQ(chances.size(), 2u);
    EXPECT_EQ(chances.at(RarityType::Common), "70");
    chest.RarityWeights.insert_or_assign(RarityType::Epic, "1");
    EXPECT_EQ(&chest.CardDropChances(), &chances);
    EXPECT_EQ(chest.CardDropChances().size(), 2u);
}

TEST(ChestStateTest, APreviewSurvivesASave) {
    ChestState state;
    state.Crowns = 12;
    state.Elixir = ElixirRewardInfo(10, 20, 15, 12, 3, 0.25F);
    state.JettonDropChance = 0.5F;
    state.JettonsMin = 1;
    state.JettonsMax = 3;
    state.Scrolls = platform::json::Parse(R"({"anything":[1,2]})");
    state.RandomCards = ChestCardsRewardInfo(4, 3, 1, 0.25F);
    state.GuaranteedCards.emplace_back(RarityType::Rare, 2, 2, 0, 0.25F);
    const std::string text = platform::json::ToJson(state);
    EXPECT_NE(
        text.find(R"("elixir":{"Min":10,"Max":20,"Total":15,"Base":12,"Bonus":3,"MagicLevelBonus":0.25})"),
        std::string::npos)
        << text;
    const auto read = platform::json::FromJson<ChestState>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(platform::json::ToJson(*read), text);
    EXPECT_EQ(read->GuaranteedCards, state.GuaranteedCards);
    EXPECT_EQ(
        read->Elixir.ToString(),
        "ElixirRewardInfo { Min = 10, Max = 20, Total = 15, Base = 12, Bonus = 3, MagicLevelBonus = 0.25 }");
    EXPECT_EQ(
        read->RandomCards.ToString(),
        "ChestCardsRewardInfo { TotalCards = 4, BaseCards = 3, BonusCards = 1, MagicLevelBonus = 0.25 }");
}

}  // namespace
}  // namespace tobrins::config
