/*
 * Checks how ConesViewData turns a line of rewards into the numbers of its two progress bars. Line
 * builds the input from thresholds and states, and a table of cases runs both conversions on the
 * same data to show where they pick different rewards. A second test sets the common flags by hand
 * and expects both bars to carry them over unchanged.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta/cones/ConesViewData.h"

namespace tobrins::meta::cones {
namespace {

using State = ConesRewardState;

// A line of rewards at the given cone thresholds and states, with the cones held.
ConesViewData Line(std::int64_t held, std::vector<std::pair<std::int64_t, State>> rewards) {
    ConesViewData data;
    data.Current = held;
    data.TotalConesAtCurrentMoment = held;
    // 999 matches no threshold in the cases, so a bar that shows it has fallen back to the line's
    // totals instead of a segment.
    data.NextReward = 999;
    std::int32_t number = 0;
    for (const auto& [cones, state] : rewards) {
        // Numbers start at 1, which leaves 0 free to mean that a bar shows no reward.
        data.RewardsViewData.push_back(
            ConesRewardViewData{.RewardState = state, .RewardNumber = ++number, .ConesCountToClaim = cones});
    }
    return data;
}

struct BarCase {
    const char* name;
    ConesViewData data;
    // Expected {current, target, shown reward number (0: none)} of the HUD's and the popup's bars.
    std::int64_t hudCurrent, hudTarget;
    std::int32_t hudReward;
    std::int64_t popupCurrent, popupTarget;
    std::int32_t popupReward;
};

// The bars show the cones gathered since the previous threshold against the segment's width: the
// HUD the claimable reward first, the popup only the next reward.
TEST(ConesViewDataTest, TheBarsShowTheSegmentOfTheirReward) {
    // In the first case the segment runs from 25 to 45, so 30 held cones give 30 - 25 = 5 of 45 -
    // 25 = 20. In the third, the HUD shows 12 of 10 for the waiting reward while the popup is
    // already at 12 - 10 = 2 of 25 - 10 = 15. The current value is not capped at the target: with
    // both rewards claimed the HUD stays on the segment from 10 to 25 and shows 40 of 15.
    const BarCase cases[] = {
        {"the next of three rewards, two reached and claimed",
         Line(30, {{10, State::Claimed}, {25, State::Claimed}, {45, State::NextReward}}), 5, 20, 3, 5, 20, 3},
        {"the first reward's segment starts at 0",
         Line(4, {{10, State::NextReward}, {25, State::NotClaimed}}), 4, 10, 1, 4, 10, 1},
        {"a reached reward waits while a later one is next",
         Line(12, {{10, State::NeedToClaim}, {25, State::NextReward}}), 12, 10, 1, 2, 15, 2},
        {"every reward claimed: the HUD the last, the popup the totals",
         Line(50, {{10, State::Claimed}, {25, State::Claimed}}), 40, 15, 2, 50, 999, 0},
        {"no rewards at all keep the totals", Line(7, {}), 7, 999, 0, 7, 999, 0},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ConesProgressbarViewData hud = c.data.ToProgressbarHUDData();
        EXPECT_EQ(hud.Current, c.hudCurrent);
        EXPECT_EQ(hud.NextReward, c.hudTarget);
        EXPECT_EQ(hud.RewardViewData ? hud.RewardViewData->RewardNumber : 0, c.hudReward);
        const ConesProgressbarViewData popup = c.data.ToProgressbarPopupData();
        EXPECT_EQ(popup.Current, c.popupCurrent);
        EXPECT_EQ(popup.NextReward, c.popupTarget);
        EXPECT_EQ(popup.RewardViewData ? popup.RewardViewData->RewardNumber : 0, c.popupReward);
    }
}

TEST(ConesViewDataTest, TheBarsCopyTheLinesFlags) {
    ConesViewData data = Line(3, {{10, State::NextReward}});
    data.EndTime = 1234;
    data.AllClaimed = true;
    data.WithoutPremium = true;
    data.IsConesEventActive = true;
    data.IsPreFinalState = true;
    data.PremiumViewData = ConesPremiumViewData{.PremiumId = "p"};
    // The braced list holds its own copies of both bars until the loop ends, so the reference
    // stays valid in each round.
    for (const ConesProgressbarViewData& bar : {data.ToProgressbarHUDData(), data.ToProgressbarPopupData()}) {
        EXPECT_EQ(bar.EndTime, 1234);
        EXPECT_TRUE(bar.AllClaimed);
        EXPECT_TRUE(bar.WithoutPremium);
        EXPECT_TRUE(bar.IsConesEventActive);
        EXPECT_TRUE(bar.IsPreFinalState);
        EXPECT_EQ(bar.PremiumViewData, data.PremiumViewData);
    }
}

}  // namespace
}  // namespace tobrins::meta::cones
