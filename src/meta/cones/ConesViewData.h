#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::cones {

// The active cones line as its views show it: the cones held, every reward with its state, and the
// premium track when the line has one. Built afresh for every draw.
struct ConesViewData {
    // Cones held.
    std::int64_t Current = 0;
    // Cones of the reward in state NextReward; without one, of the highest-numbered reward.
    std::int64_t NextReward = 0;
    // Unix seconds of the game clock.
    std::int64_t EndTime = 0;
    bool AllClaimed = false;
    // No reward waits to be claimed.
    bool AvailableClaimed = true;
    bool WithoutPremium = true;
    bool IsConesEventActive = false;
    // Cones no longer drop on this line.
    bool IsPreFinalState = false;
    platform::numeric::BigInteger TotalConesAtCurrentMoment{};
    // Every reward of the line, by increasing reward number.
    std::vector<ConesRewardViewData> RewardsViewData{};
    std::optional<ConesPremiumViewData> PremiumViewData{};

    // The HUD's bar: the segment of the first claimable reward, else of the next one, else the last.
    ConesProgressbarViewData ToProgressbarHUDData() const;
    // The popup's bar: the segment of the next reward; without one, the totals and no reward.
    ConesProgressbarViewData ToProgressbarPopupData() const;
    // The cones gathered since the previous reward's threshold, and the segment's width up to the
    // shown reward: {current, target}.
    std::pair<std::int64_t, std::int64_t> RecalculateForProgressBar(std::int32_t rewardNumber,
                                                                    std::int64_t conesAmount) const;

    friend bool operator==(const ConesViewData&, const ConesViewData&) = default;

private:
    // The line's totals and flags, without a reward.
    ConesProgressbarViewData BarWithTotals() const;
};

}  // namespace tobrins::meta::cones
