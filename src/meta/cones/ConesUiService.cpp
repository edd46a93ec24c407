/*
 * Turns the active cones line into view data for the interface and routes the cones button either
 * to a payout or to a popup. TryGetViewData joins the saved line, its config, the reward states
 * worked out by the manager and the cones held, and GetRewardViewData fills one entry per reward.
 * Nothing is cached, so a caller asks again after a claim or a change in cones. The code reads
 * saved data and leaves every change to the manager. An instance without a manager yields no view
 * data and opens no rewards popup.
 */
#include "meta/cones/ConesUiService.h"

#include <charconv>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/BigIntExtensions.h"
#include "common/UILocale.h"
#include "config/ConesConfig.h"
#include "config/ConesLineOfAwards.h"
#include "config/ConesRewardConfig.h"
#include "meta/cones/ConesRewardsManager.h"
#include "meta/cones/IConesPopups.h"
#include "meta/rewards/IUniversalRewardEvaluator.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"

namespace tobrins::meta::cones {

namespace {

// Shortest invariant text of a multiplier: "2", "1.5".
std::string MultiplierText(float value) {
    // The shortest form of any float fits in 32 characters, so the result code is not checked.
    // to_chars writes no terminating zero, which is why the string is built from the range up to
    // result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Saturates instead of wrapping: a count of 10^20 becomes INT64_MAX, and a negative value out of
// range becomes INT64_MIN.
std::int64_t HeldConesToInt64(const platform::numeric::BigInteger& cones) {
    if (cones.FitsInt64()) {
        return cones.ToInt64();
    }
    return cones.Sign() < 0 ? INT64_MIN : INT64_MAX;
}

}  // namespace

// Keeps plain pointers to its arguments without owning them, so they must outlive the service.
// popups_ stays null until SetPopups is called. ConesConfig and PremiumConfigs in reads must be
// set, because they are called without a check; the other readers may be empty.
ConesUiService::ConesUiService(ConesRewardsManager& manager,
                               userdata::IUserDataProxy<userdata::ConesUserData>& conesData,
                               userdata::IUserDataProxy<userdata::ConeResource>& cones,
                               const rewards::IUniversalRewardEvaluator& rewards, Reads reads)
    : manager_(&manager),
      conesData_(&conesData),
      cones_(&cones),
      rewards_(&rewards),
      reads_(std::move(reads)) {}

ConesUiService::~ConesUiService() = default;

ConesRewardViewData ConesUiService::GetRewardViewData(
    const config::ConesRewardConfig& reward, const std::function<ConesRewardState(std::int32_t)>& stateOf,
    bool withPremium) const {
    ConesRewardViewData view;
    const bool isChest = reward.RewardType == config::UniversalRewardType::Chest;
    view.RewardType = reward.RewardType;
    // RewardImage keeps its default for a chest, while other kinds get Wooden just as a filler, so
    // a view must look at RewardType before using either.
    if (isChest) {
        view.ChestType = reads_.ChestType ? reads_.ChestType(reward.RewardQueryId.value_or(""))
                                          : common::ChestVisualType::Wooden;
    } else {
        view.RewardImage = reads_.IconName ? reads_.IconName(reward.RewardType) : std::string();
        view.ChestType = common::ChestVisualType::Wooden;
    }
    // The amount claiming pays: a chest counts whole chests.
    const rewards::UniversalRewardConfig universal = manager_->ConvertToUniversal(reward);
    view.RewardCount = common::BigIntExtensions::ToReadable(rewards_->GetValue(universal, isChest));
    // Time keeps its default unless the reward is a time potion with a slot, a reader is set and
    // the slot is known.
    if (reward.RewardType == config::UniversalRewardType::TimePotion && reward.TimePotionSlotId &&
        reads_.PotionSeconds) {
        if (const std::optional<std::int64_t> seconds = reads_.PotionSeconds(*reward.TimePotionSlotId)) {
            view.Time = common::UILocale::GetAliquotTimeWithWords(*seconds, 2);
        }
    }
    view.RewardState = stateOf(reward.RewardNumber);
    view.QueryId = reward.RewardQueryId.value_or("");
    view.RewardNumber = reward.RewardNumber;
    // HasPremium tells whether premium is active on the saved line; WithoutPremium tells whether
    // the line's logic has premium at all. Both can be false, when premium is available but not
    // active.
    view.HasPremium = conesData_->ReadOnly().Line().IsPremiumActive();
    view.WithoutPremium = !withPremium;
    view.ConesCountToClaim = reward.ConesAmount;
    return view;
}

// Assigns data in one step after the last early return, so a false result leaves the caller's
// object unchanged.
bool ConesUiService::TryGetViewData(ConesViewData& data) const {
    if (manager_ == nullptr) {
        return false;
    }
    const userdata::ConesUserData& cones = conesData_->ReadOnly();
    if (!cones.HasActiveLine()) {
        return false;
    }
    const std::string& lineId = cones.Line().Line;
    const config::ConesConfig& config = reads_.ConesConfig();
    const auto line = config.Lines.find(lineId);
    // The line id comes from saved data and may no longer exist in the current config.
    if (line == config.Lines.end()) {
        return false;
    }
    const ConesRewardsManager::RewardStates states = manager_->GetStateOfRewards(line->second);
    const bool withPremium = config.IsLogicWithPremium(lineId);
    std::optional<ConesPremiumViewData> premium;
    if (withPremium) {
        const config::ConesPremiumConfigs& premiums = reads_.PremiumConfigs();
        const auto found = premiums.find(line->second.PremiumConfigId);
        // A premium line without its premium config fails as a whole rather than being shown as a
        // line without premium.
        if (found == premiums.end()) {
            return false;
        }
        premium = ConesPremiumViewData{
            .HasPremium = cones.Line().IsPremiumActive(),
            .IsLogickWithoutPremium = false,
            .HardValue = std::to_string(found->second.HardAmount),
            .PremiumId = line->second.PremiumConfigId,
            .ConesMultiplier = MultiplierText(found->second.ConesModifierForMultiply()),
            .RewardsMultiplier = MultiplierText(found->second.RewardsModifierForMultiply()),
            .Price = reads_.Price ? reads_.Price(found->second.StoreID) : std::string()};
    }
    // Captures states by reference, so it must not outlive this call. A reward absent from the map
    // counts as NotClaimed.
    const auto stateOf = [&states](std::int32_t number) {
        const auto found = states.find(number);
        return found != states.end() ? found->second : ConesRewardState::NotClaimed;
    };
    std::vector<ConesRewardViewData> rewards;
    // The line's rewards by increasing number (the line's keys are their numbers).
    std::map<std::int32_t, const config::ConesRewardConfig*> ordered;
    for (const auto& [number, reward] : line->second.RewardsConfig) {
        // Sorting goes by RewardNumber, whatever order RewardsConfig iterates in: rewards 3, 1, 2
        // come out as 1, 2, 3. If a number repeats, emplace keeps the first.
        ordered.emplace(reward.RewardNumber, &reward);
    }
    for (const auto& [number, reward] : ordered) {
        rewards.push_back(GetRewardViewData(*reward, stateOf, withPremium));
    }
    const platform::numeric::BigInteger& held = cones_->ReadOnly().Value();
    // Current is the clamped count, while TotalConesAtCurrentMoment carries the exact value for
    // counts beyond 64 bits.
    data = ConesViewData{.Current = HeldConesToInt64(held),
                         .NextReward = ConesRewardsManager::GetCountForNextReward(states, line->second),
                         .EndTime = cones.Line().EndTimestamp,
                         .AllClaimed = manager_->IsAllRewardsClaimed(),
                         .AvailableClaimed = !manager_->HasLineNeedToClaimReward(),
                         .WithoutPremium = !withPremium,
                         .IsConesEventActive = cones.HasActiveLine(),
                         .IsPreFinalState = cones.IsPreFinalState(),
                         .TotalConesAtCurrentMoment = held,
                         .RewardsViewData = std::move(rewards),
                         .PremiumViewData = std::move(premium)};
    return true;
}

// Runs as a coroutine that reads members after it resumes, so the service must stay alive until
// the task completes.
platform::task::Task<void> ConesUiService::ShowRewardsPopup() {
    if (manager_ == nullptr) {
        co_return;
    }
    // After the line's end with rewards waiting, or once cones stop dropping, the button pays.
    if (manager_->IsWaitState() || conesData_->ReadOnly().IsPreFinalState()) {
        // The claims are awaited before the restart, so the restart is not attempted while rewards
        // are still being paid.
        co_await manager_->ClaimRemainingRewards();
        co_await manager_->TryRestart();
        co_return;
    }
    // Without popups set, the task completes at once and nothing opens.
    if (popups_ != nullptr) {
        co_await popups_->ShowRewardsPopup();
    }
}

void ConesUiService::ShowHelpPopup() {
    if (popups_ != nullptr) {
        popups_->ShowHelpPopup();
    }
}

void ConesUiService::ShowPremiumPopup() {
    if (popups_ != nullptr) {
        popups_->ShowPremiumPopup();
    }
}

}  // namespace tobrins::meta::cones
