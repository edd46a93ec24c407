/*
 * Checks the coin rules from the value of a single coin up to the progress shown on a bar. Each
 * test builds its own config, table or progress object, so the tests share no state. The collector
 * and upgrade tests depend on the order of their Add calls, since each call continues from the
 * total left by the one before.
 */
#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "vudovorav/CoinRules.h"

namespace tobrins::vudovorav {
namespace {

using config::VudovoravCollectorResourceType;

TEST(CoinRulesTest, OnlyCoinsCountInCollectorsAMegaCoinForTheConfigsValue) {
    config::VudovoravGlobalConfig global;
    global.MegaCoinValue = 20;
    struct Case {
        VudovoravCollectorResourceType kind;
        int coins;
    };
    // The last case is a number outside the named kinds, which must count as 0 like the kinds that
    // are not coins.
    for (const Case& c :
         {Case{VudovoravCollectorResourceType::Coins, 1}, Case{VudovoravCollectorResourceType::MegaCoins, 20},
          Case{VudovoravCollectorResourceType::Rubies, 0}, Case{VudovoravCollectorResourceType::TimeBoost, 0},
          Case{VudovoravCollectorResourceType::Undefined, 0},
          Case{static_cast<VudovoravCollectorResourceType>(99), 0}}) {
        EXPECT_EQ(CoinValue(c.kind, global), c.coins) << static_cast<int>(c.kind);
    }
    // A negative value in the config counts as 0, so a mega coin cannot take progress away.
    global.MegaCoinValue = -5;
    EXPECT_EQ(CoinValue(VudovoravCollectorResourceType::MegaCoins, global), 0);
}

TEST(CoinRulesTest, PointsComeFromTheTableAndAMissingKindIsLoggedAndScoresNothing) {
    platform::json::OrderedMap<VudovoravCollectorResourceType, std::int32_t> points;
    points[VudovoravCollectorResourceType::Rubies] = 7;
    points[VudovoravCollectorResourceType::MegaCoins] = 10;
    platform::log::ScopedLogCapture capture;

    EXPECT_EQ(PointsFor(points, VudovoravCollectorResourceType::Rubies), 7);
    EXPECT_EQ(PointsFor(points, VudovoravCollectorResourceType::MegaCoins), 10);
    EXPECT_EQ(capture.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_EQ(PointsFor(points, VudovoravCollectorResourceType::Books), 0);
    // Keys are logged as numbers in the order they were inserted, Rubies (7) before MegaCoins (2).
    // Renumbering the enum or filling the table in another order changes this text.
    EXPECT_TRUE(capture.Contains("Key \"11\" not found in the dictionary. Available keys: 7, 2",
                                 platform::log::LogLevel::Error));
}

TEST(CoinRulesTest, ACollectorFillsOnceWhenItsTargetIsReachedOrPassed) {
    CollectorProgress megaFill(3);
    // Add returns true only for the call that reaches the target. The excess stays in the total,
    // 10 against a target of 3, but later coins are ignored.
    EXPECT_TRUE(megaFill.Add(10));
    EXPECT_TRUE(megaFill.IsFilled());
    EXPECT_FALSE(megaFill.Add(1));
    EXPECT_EQ(megaFill.Collected(), 10);

    CollectorProgress stepByStep(3);
    EXPECT_FALSE(stepByStep.Add(1));
    EXPECT_FALSE(stepByStep.Add(1));
    EXPECT_FALSE(stepByStep.Add(0));
    EXPECT_TRUE(stepByStep.Add(1));
    EXPECT_FALSE(stepByStep.Add(1));
    EXPECT_EQ(stepByStep.Collected(), 3);
}

TEST(CoinRulesTest, TheUpgradeStationPaysCostsFrontToBackSeveralAtOnceForALargeCoin) {
    UpgradeProgress mega({5, 10});
    // Add returns how many costs were paid: 20 pays 5, then 10, and the remaining 5 stays as
    // collected.
    EXPECT_EQ(mega.Add(20), 2);
    EXPECT_TRUE(mega.IsDone());
    EXPECT_EQ(mega.Collected(), 5);
    EXPECT_EQ(mega.Add(100), 0);

    UpgradeProgress coins({2, 3, 4});
    EXPECT_EQ(coins.Add(1), 0);
    EXPECT_EQ(coins.NextCost(), 2);
    EXPECT_EQ(coins.Add(1), 1);
    EXPECT_EQ(coins.NextCost(), 3);
    EXPECT_EQ(coins.Collected(), 0);
    // The 4 pays the cost of 3, and the 1 left over goes towards the next cost of 4.
    EXPECT_EQ(coins.Add(4), 1);
    EXPECT_EQ(coins.Collected(), 1);
    EXPECT_EQ(coins.NextCost(), 4);
    EXPECT_FALSE(coins.IsDone());
}

TEST(CoinRulesTest, TheBarShowsTenTimesWhatIsMissingAndFillsByTheShareCollected) {
    struct Case {
        int value;
        int max;
        long long text;
        float fill;
    };
    // For 2 of 5 the text is (5 - 2) * 10 = 30 and the fill 2 / 5 = 0.4. Past the maximum the text
    // stops at 0 while the fill goes on to 1.4. A maximum of 0 counts as full, with no division.
    for (const Case& c : {Case{2, 5, 30, 0.4f}, Case{0, 5, 50, 0.0f}, Case{5, 5, 0, 1.0f},
                          Case{7, 5, 0, 1.4f}, Case{0, 0, 0, 1.0f}, Case{3, 0, 0, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.max);
        EXPECT_EQ(ProgressBarText(c.value, c.max), c.text);
        EXPECT_FLOAT_EQ(ProgressBarFill(c.value, c.max), c.fill);
    }
}

}  // namespace
}  // namespace tobrins::vudovorav
