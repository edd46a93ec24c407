/*
 * Exercises the draw that decides which rewards lie in the four boxes of a level. Scores become
 * points through range tables, points and the two histories feed the weight formulas of each box,
 * and a random number picks among the weights; a box without weight takes a fallback reward. The
 * fixture parses real formulas but fixes scores, histories and random number in its fields, so the
 * expected boxes can be worked out by hand.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FormulaEngineBase.h"
#include "balance/SurpriseWeightFormulaInfo.h"
#include "meta/SurpriseTestSupport.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/device/RandomSource.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::meta::surprise {
namespace {

using test_support::AddGemRewards;
using test_support::FakeSurpriseHistory;
using test_support::SetFormulas;

// A draw over the real formula compiler, with the scores and the random numbers set by each test.
class SurpriseDrawTest : public ::testing::Test {
protected:
    // The callbacks read the fixture's fields when called, so a test may change a score or the
    // level index after building the service.
    SurpriseService::Services Services() {
        SurpriseService::Services services;
        services.Config = &config;
        services.LevelIndex = [this] { return levelIndex; };
        services.History = &history;
        services.ParseWeightFormula = [this](const std::string& text) {
            return formulas.ParseWeightFormula(text);
        };
        services.Gems = [this] { return gems; };
        services.LegendaryRunes = [this] { return runes; };
        services.AveragePayment = [this] { return payment; };
        services.MagicPoints = [this] { return magic; };
        // The same number for each box, so the outcome rests on how the weights divide the range.
        services.Random = [this] { return uniform; };
        return services;
    }

    // Points 1, 2, 3 and 4 for gems, runes, payment and magic at the default scores.
    void GivePointsOneToFour() {
        // Gems 12 miss [0-10) and get 1 from [10+. Magic 45 lies in both of its ranges and takes
        // the 4 of the first, not the 9.
        config.Points.Gems = {{"[0-10)", 7}, {"[10+", 1}};
        config.Points.Runes = {{"[0-5]", 2}};
        config.Points.AveragePayment = {{"(0-100]", 3}};
        config.Points.MagicPoints = {{"[40-50]", 4}, {"[0+", 9}};
    }

    SurpriseConfig config;
    FakeSurpriseHistory history;
    balance::FormulaEngineBase engine;
    // Initialized from engine, which must therefore be declared first.
    balance::SurpriseWeightFormulaInfo formulas{engine};
    std::int32_t levelIndex = 2;
    double gems = 12;
    double runes = 5;
    double payment = 9.99;
    double magic = 45;
    double uniform = 0.1;
    platform::log::ScopedLogCapture log;
};

// The level number is the index plus one: with rewards at levels 3 and 6, indexes 2 and 5 are
// active, while 3 and 6 mean levels 4 and 7 and are not. A default-built service answers false.
TEST_F(SurpriseDrawTest, ALevelCarriesASurpriseOnlyWhenItsNumberHasRewards) {
    AddGemRewards(config, 3, {1, 2, 3, 4});
    AddGemRewards(config, 6, {1, 2, 3, 4});
    const SurpriseService service(Services());
    const struct {
        std::int32_t index;
        bool active;
    } cases[] = {{2, true}, {5, true}, {3, false}, {0, false}, {6, false}};
    for (const auto& row : cases) {
        levelIndex = row.index;
        EXPECT_EQ(service.IsSurpriseActive(), row.active) << "level index " << row.index;
    }
    EXPECT_FALSE(SurpriseService().IsSurpriseActive());
}

// 20 lies in both [10-20] and [15+ and takes the 2 of the earlier one. The rows fit a score
// rounded to two decimals before the search: 9.999 counts as 10 and 20.004 as 20, but 20.01 stays
// above 20 and gets 3. A score outside the ranges, or an empty table, gives 0.
TEST_F(SurpriseDrawTest, PointsComeFromTheFirstRangeHoldingTheScore) {
    const std::vector<SurprisePointsData> table = {{"[0-10)", 1}, {"[10-20]", 2}, {"[15+", 3}, {"5", 8}};
    const struct {
        double value;
        std::int32_t points;
    } cases[] = {{0, 1}, {9.999, 2}, {10, 2}, {20, 2}, {20.004, 2}, {20.01, 3}, {1e9, 3}, {-1, 0}};
    for (const auto& row : cases) {
        EXPECT_EQ(SurpriseService::GetPoints(table, row.value), row.points) << row.value;
    }
    EXPECT_EQ(SurpriseService::GetPoints({}, 3), 0);
}

TEST_F(SurpriseDrawTest, EveryFormulaParameterCarriesItsOwnValue) {
    history.rewardHistory.Values = {7, 2, 7, 3, 7};
    history.openingHistory.Values = {3, 4, 3};
    const SurpriseService service(Services());
    // Four different values, so that two parameters mixed up would show; together they make the 10
    // of totalPoints.
    const SurpriseService::PointsData points{1, 2, 3, 4};
    const struct {
        const char* formula;
        float weight;
    } cases[] = {{"gemsPoints", 1},         {"runesPoints", 2},          {"paymentPoints", 3},
                 {"magicPoints", 4},        {"totalPoints", 10},         {"rewardHistoryLength", 5},
                 {"rewardHistoryCount", 3}, {"openingHistoryLength", 3}, {"openingHistoryCount", 2},
                 {"gemsPoints - 5", 0}};
    // The last row works out to 1 - 5 = -4 and expects 0: a weight does not go below zero.
    for (const auto& row : cases) {
        // Reward 7 in box 4: three boxes of the history gave it, two surprises ended after box 3.
        EXPECT_FLOAT_EQ(service.GetWeight(7, row.formula, 3, points), row.weight) << row.formula;
    }
}

TEST_F(SurpriseDrawTest, TheDrawFollowsTheHistoriesAndFallsBackToConfiguredRewards) {
    GivePointsOneToFour();
    // Only a reward some earlier box gave can be drawn; boxes 3 and 4 find no weight left.
    for (std::int32_t opening = 1; opening <= 4; ++opening) {
        SetFormulas(config, opening, {1, 2, 3, 4, 5}, "rewardHistoryCount");
    }
    // Reward 3 was given twice and 4 once, so they weigh 2 and 1 and the rest 0. A random 0.1
    // falls at 0.3 of 3, in the share of reward 3, and 0.9 at 2.7, in that of reward 4. Box 2
    // takes the other one, and boxes 3 and 4 fall back to 1 and 2, the lowest not yet drawn.
    history.rewardHistory.Values = {3, 4, 3};
    const struct {
        double uniform;
        bool hasRewardZero;
        std::vector<std::int32_t> indexes;
    } cases[] = {
        {0.1, false, {3, 4, 1, 2}},
        {0.9, false, {4, 3, 1, 2}},
        // A level that configures reward 0 gives it to every box without weight.
        {0.1, true, {3, 4, 0, 0}},
    };
    for (const auto& row : cases) {
        config.Rewards.clear();
        AddGemRewards(config, 3, {1, 2, 3, 4, 5});
        if (row.hasRewardZero) {
            AddGemRewards(config, 3, {0});
        }
        uniform = row.uniform;
        // Errors are counted per row, so those of the row before must go.
        log.Clear();
        const SurpriseService::SurpriseRewardsData drawn = SurpriseService(Services()).SelectRewards();
        EXPECT_EQ(drawn.RewardsIndexes, row.indexes) << row.uniform;
        EXPECT_EQ(drawn.TotalPoints, 1 + 2 + 3 + 4);
        // The two boxes without weight account for 2 errors when reward 0 is configured and 4 when
        // it is not.
        EXPECT_EQ(log.Count(platform::log::LogLevel::Error), row.hasRewardZero ? 2u : 4u);
        EXPECT_TRUE(log.Contains("Surprise reward weights error.\n", platform::log::LogLevel::Error));
    }
}

TEST_F(SurpriseDrawTest, ASeededDrawRepeatsAndLeansOnTheRewardHistory) {
    AddGemRewards(config, 3, {1, 2, 3, 4, 5});
    for (std::int32_t opening = 1; opening <= 4; ++opening) {
        SetFormulas(config, opening, {1, 2, 3, 4, 5}, "1 + 9 * rewardHistoryCount");
    }
    history.rewardHistory.Values = {5};
    const auto draws = [this](std::uint32_t seed, int count) {
        // A new source per call starts again from the seed, which is why two runs can be compared.
        platform::device::RandomSource source(seed);
        SurpriseService::Services services = Services();
        services.Random = common::WeightedBag<std::int32_t>::From(source);
        const SurpriseService service(services);
        std::vector<std::vector<std::int32_t>> all;
        for (int draw = 0; draw < count; ++draw) {
            all.push_back(service.SelectRewards().RewardsIndexes);
        }
        return all;
    };
    const auto first = draws(72, 200);
    EXPECT_EQ(first, draws(72, 200));
    int fiveFirst = 0;
    for (const std::vector<std::int32_t>& indexes : first) {
        ASSERT_EQ(indexes.size(), 4u);
        std::vector<std::int32_t> sorted = indexes;
        std::sort(sorted.begin(), sorted.end());
        // Equal neighbours after sorting would mean a repeat; a drawn reward is out for the later
        // boxes.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a reward drawn twice";
        fiveFirst += indexes.front() == 5 ? 1 : 0;
    }
    // Reward 5 weighs 10 against 1 for each of the four others: about 143 of 200 first boxes.
    EXPECT_GT(fiveFirst, 115);
    // The bounds lie a little over four standard deviations, about 6.4 each, from the expected
    // 143.
    EXPECT_LT(fiveFirst, 170);
}

// Reward 9 has a formula but is not configured for level 3, so it is left out with one warning per
// box. The others weigh 1 each, and 0.1 lands on the lowest one left every time: 0.4 of 4, then
// 0.3 of 3, 0.2 of 2 and 0.1 of 1.
TEST_F(SurpriseDrawTest, ABoxNeverDrawsARewardTheLevelLacks) {
    AddGemRewards(config, 3, {1, 2, 3, 4});
    for (std::int32_t opening = 1; opening <= 4; ++opening) {
        SetFormulas(config, opening, {9, 1, 2, 3, 4}, "1");
    }
    EXPECT_EQ(SurpriseService(Services()).SelectRewards().RewardsIndexes,
              (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 4u);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
}

// A broken formula does not count as zero weight: the exception leaves SelectRewards and no
// fallback is tried.
TEST_F(SurpriseDrawTest, AFormulaThatDoesNotCompileFailsTheDraw) {
    AddGemRewards(config, 3, {1, 2, 3, 4});
    SetFormulas(config, 1, {1, 2}, "gemsPoints +");
    EXPECT_ANY_THROW(SurpriseService(Services()).SelectRewards());
}

// {7, 1, 2, 4} lacks 3, so 7 fills the fourth place, in ascending order. With just 0 and 9
// configured the rest is padded with 0, and a level without rewards still gives 1 to 4.
TEST_F(SurpriseDrawTest, DefaultIndexesReplaceTheRewardsALevelLacks) {
    const struct {
        std::vector<std::int32_t> configured;
        std::vector<std::int32_t> indexes;
    } cases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{7, 1, 2, 4}, {1, 2, 4, 7}},
        {{0, 9}, {0, 9, 0, 0}},
        {{}, {1, 2, 3, 4}},
    };
    for (const auto& row : cases) {
        config.Rewards.clear();
        for (const std::int32_t index : row.configured) {
            config.Rewards[3].Set(index, test_support::Gems(index));
        }
        EXPECT_EQ(SurpriseService(Services()).DefaultRewardsIndexes(3), row.indexes);
    }
}

}  // namespace
}  // namespace tobrins::meta::surprise
