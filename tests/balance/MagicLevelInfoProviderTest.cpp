/*
 * Checks how the magic level provider turns a level and a point total into view data, bonuses and
 * the level-up decision. Three configured levels, 0 to 2, are read through the config container,
 * while the player's level and points sit in a small in-memory holder that the tests write to
 * directly.
 */
#include "balance/MagicLevelInfoProvider.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/MagicLevelsConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/MagicLevelResource.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;

// Both accessors hand out the same public member, so what a test writes there is what the provider
// reads, whichever accessor it uses.
class HeldMagicLevel final : public userdata::IMagicLevelResourceProvider {
public:
    userdata::MagicLevelResource& MagicLevelResource() override { return resource; }
    const userdata::MagicLevelResource& MagicLevelReadOnly() const override { return resource; }

    userdata::MagicLevelResource resource;
};

class MagicLevelInfoProviderTest : public ::testing::Test {
protected:
    MagicLevelInfoProviderTest() {
        // Each entry holds the level, the points it requires, the chest bonus and the event bonus.
        // The points are running totals, not steps: going from level 1 to 2 spans 250 - 100 = 150.
        state::GlobalConfigSet configs;
        configs.MagicLevelsConfig = std::make_shared<config::MagicLevelsConfig>(
            std::vector<config::MagicLevelConfig>{{0, BigInteger(0), 0.1f, 0.2f},
                                                  {1, BigInteger(100), 0.5f, 0.75f},
                                                  {2, BigInteger(250), 1.0f, 1.5f}});
        // provider_ is already constructed when this body runs, so it has to look the configs up
        // through the container at call time.
        globalConfigs_.ReplaceConfigs(std::move(configs));
    }
    void Hold(std::int32_t level, std::int32_t points) {
        magic_.resource.Level = level;
        magic_.resource.SetValue(BigInteger(points));
    }

    platform::log::ScopedLogCapture log_;
    state::GlobalConfigContainer globalConfigs_;
    HeldMagicLevel magic_;
    MagicLevelInfoProvider provider_{magic_, globalConfigs_};
};

TEST_F(MagicLevelInfoProviderTest, TheInfoViewReadsTheCurrentAndTheNextLevel) {
    // With 180 points at level 1, 250 - 180 = 70 are still missing for level 2.
    Hold(1, 180);
    MagicLevelInfoProvider::InfoViewData expected;
    expected.MagicLevel = 1;
    expected.MaxMagicLevel = 2;
    expected.ChestBonusCurrent = 0.5f;
    expected.ChestBonusNext = 1.0f;
    expected.EventBonusCurrent = 0.75f;
    expected.EventBonusNext = 1.5f;
    expected.MagicPoints = 180;
    expected.NextLevelMagicPoints = 250;
    expected.ToNextLevelMagicPoints = 70;
    expected.MagicPointsForThisLevel = 150;
    EXPECT_EQ(provider_.GetInfoViewData(), expected);
    // After the level come the event bonus and then the chest bonus, each as the current value
    // followed by that of the level below.
    EXPECT_EQ(provider_.GetUpgradeViewData(),
              (MagicLevelInfoProvider::UpgradeViewData{1, 0.75f, 0.2f, 0.5f, 0.1f}));
    EXPECT_FLOAT_EQ(provider_.ChestBonus(), 0.5f);
    EXPECT_FLOAT_EQ(provider_.EventBonus(), 0.75f);
}

TEST_F(MagicLevelInfoProviderTest, LevelsPastEitherEndReadTheNearestEntry) {
    // At the top the next level is the level itself, so the span is 250 - 250 = 0 rather than a
    // read past the list.
    Hold(2, 0);
    EXPECT_EQ(provider_.NextLevel().Level, 2);
    EXPECT_EQ(provider_.GetInfoViewData().MagicPointsForThisLevel, BigInteger(0));
    Hold(0, 0);
    EXPECT_EQ(provider_.PrevLevel().Level, 0);
}

TEST_F(MagicLevelInfoProviderTest, ALevelUpNeedsThePointsAndALevelAbove) {
    struct Case {
        std::int32_t level;
        std::int32_t points;
        bool expected;
    };
    // Reaching the threshold exactly is enough: 249 fails and 250 passes. At level 2 the next
    // level reads as level 2 again, so comparing points alone would accept 100000; the provider
    // also has to see that no level is above.
    for (const Case& row :
         {Case{1, 249, false}, Case{1, 250, true}, Case{2, 100000, false}, Case{0, 100, true}}) {
        SCOPED_TRACE(::testing::Message() << row.level << " " << row.points);
        Hold(row.level, row.points);
        EXPECT_EQ(provider_.IsLevelUpAvailable(), row.expected);
    }
}

}  // namespace
}  // namespace tobrins::balance
