/*
 * Turns the state of a cones line into the data of one progress bar, for the HUD or for the popup.
 * Both conversions start from BarWithTotals, pick a reward by its state, and then overwrite
 * Current and NextReward with the pair from RecalculateForProgressBar, so the bar covers one
 * segment between two rewards and not the whole line. They rely on RewardsViewData being sorted by
 * reward number, since the first match and the last element are taken by position.
 */
#include "meta/cones/ConesViewData.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace tobrins::meta::cones {

namespace {

const ConesRewardViewData* FirstRewardInState(const std::vector<ConesRewardViewData>& rewards,
                                              ConesRewardState state) {
    const auto found =
        std::find_if(rewards.begin(), rewards.end(),
                     [state](const ConesRewardViewData& reward) { return reward.RewardState == state; });
    // Points into the caller's vector, so it holds only while that vector is neither changed nor
    // destroyed.
    return found != rewards.end() ? &*found : nullptr;
}

// Cones beyond the 64-bit range count as its bound.
std::int64_t ConesToInt64(const platform::numeric::BigInteger& cones) {
    if (cones.FitsInt64()) {
        return cones.ToInt64();
    }
    return cones.Sign() < 0 ? INT64_MIN : INT64_MAX;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> ConesViewData::RecalculateForProgressBar(
    std::int32_t rewardNumber, std::int64_t conesAmount) const {
    const auto previous = std::find_if(RewardsViewData.begin(), RewardsViewData.end(),
                                       [rewardNumber](const ConesRewardViewData& reward) {
                                           return reward.RewardNumber == rewardNumber - 1;
                                       });
    // The first reward has no predecessor, so its segment starts at 0 cones.
    const std::int64_t previousCount = previous != RewardsViewData.end() ? previous->ConesCountToClaim : 0;
    // With thresholds 10, 25 and 45 and 32 cones in total, the third reward gives 32 - 25 = 7
    // gathered out of a width of 45 - 25 = 20. The difference is taken as a BigInteger and
    // narrowed only afterwards.
    const platform::numeric::BigInteger gathered = TotalConesAtCurrentMoment - previousCount;
    return {ConesToInt64(gathered), conesAmount - previousCount};
}

ConesProgressbarViewData ConesViewData::BarWithTotals() const {
    return ConesProgressbarViewData{.Current = Current,
                                    .NextReward = NextReward,
                                    .EndTime = EndTime,
                                    .AllClaimed = AllClaimed,
                                    .WithoutPremium = WithoutPremium,
                                    .IsConesEventActive = IsConesEventActive,
                                    .IsPreFinalState = IsPreFinalState,
                                    .RewardViewData = std::nullopt,
                                    .PremiumViewData = PremiumViewData};
}

ConesProgressbarViewData ConesViewData::ToProgressbarHUDData() const {
    ConesProgressbarViewData bar = BarWithTotals();
    // A claimable reward wins over the next one, so the bar stays on its segment until it is
    // claimed.
    const ConesRewardViewData* shown = FirstRewardInState(RewardsViewData, ConesRewardState::NeedToClaim);
    if (shown == nullptr) {
        shown = FirstRewardInState(RewardsViewData, ConesRewardState::NextReward);
    }
    if (shown == nullptr && !RewardsViewData.empty()) {
        shown = &RewardsViewData.back();
    }
    // A line without rewards keeps the totals and shows no reward.
    if (shown != nullptr) {
        std::tie(bar.Current, bar.NextReward) =
            RecalculateForProgressBar(shown->RewardNumber, shown->ConesCountToClaim);
        bar.RewardViewData = *shown;
    }
    return bar;
}

ConesProgressbarViewData ConesViewData::ToProgressbarPopupData() const {
    ConesProgressbarViewData bar = BarWithTotals();
    if (const ConesRewardViewData* next = FirstRewardInState(RewardsViewData, ConesRewardState::NextReward)) {
        std::tie(bar.Current, bar.NextReward) =
            RecalculateForProgressBar(next->RewardNumber, next->ConesCountToClaim);
        bar.RewardViewData = *next;
    }
    return bar;
}

}  // namespace tobrins::meta::cones
