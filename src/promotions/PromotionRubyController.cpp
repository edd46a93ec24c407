/*
 * Drives the ruby pass from trigger to end, with the saved RubyPromotionData as its single state.
 * A fitting trigger makes StartPass copy the content's rewards into that data; new levels unlock
 * them, claims pay them, and a tick each second checks whether the pass is over. A purchase only
 * changes the rules: the pass then lasts until its last reward is claimed. Initialize must run
 * before triggers are heard, and Dispose ends the subscriptions and drops the running tasks.
 */
#include "promotions/PromotionRubyController.h"

#include <exception>
#include <utility>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/IPromotionTriggerWithLevel.h"
#include "promotions/PromotionKindSupport.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::promotions {

namespace {

using platform::log::Logger;
using RewardState = RubyPromotionRewardState;

}  // namespace

// The data proxy and the segmentation controller are held by reference and must outlive this
// object.
PromotionRubyController::PromotionRubyController(CampaignCheck isCampaignActive,
                                                 const PromotionModeConfigs& configs,
                                                 userdata::IUserDataProxy<RubyPromotionData>& data,
                                                 PromotionSegmentationController& segmentation,
                                                 Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      data_(data),
      segmentation_(segmentation),
      sources_(std::move(sources)) {}

// The subscriptions and the kept tasks use this object, so they have to be gone before its members
// are destroyed.
PromotionRubyController::~PromotionRubyController() {
    Dispose();
}

void PromotionRubyController::Initialize() {
    disposables_.Add(sources_.RegistrationAndLevelTriggers.Subscribe(
        [this](const RegistrationTriggerPair& pair) { HandleTrigger(pair); }));
    disposables_.Add(
        sources_.Triggers.Subscribe([this](const PromotionTriggerPair& pair) { HandleTrigger(pair); }));
    disposables_.Add(sources_.NewLevelShowed.Subscribe([this] { UnlockStep(); }));
    disposables_.Add(sources_.ShopWindowOpened.Subscribe([this] {
        if (sources_.CloseRubyPopups) {
            sources_.CloseRubyPopups();
        }
    }));
    // A pass saved as active by an earlier session needs its tick back. The unlock that follows
    // catches up with levels reached since the rewards were last updated.
    if (data_.ReadOnly().IsActive) {
        SubscribeTick();
    }
    UnlockStep();
}

void PromotionRubyController::Dispose() {
    disposables_.Dispose();
    if (tick_) {
        tick_.Dispose();
        // The handle is emptied as well as disposed, since SubscribeTick subscribes only while it
        // is empty.
        tick_ = {};
    }
    running_.clear();
}

// Serves both trigger streams, whose pairs differ in type. A trigger is ignored while a pass is
// active, which keeps the running pass from being overwritten.
template <typename TPair>
void PromotionRubyController::HandleTrigger(const TPair& pair) {
    if (data_.ReadOnly().IsActive || pair.second == nullptr) {
        return;
    }
    const PromotionParametersConfig* config = PromotionKindSupport::FirstFitting(
        *this, Configs(), PromotionType::RubyPromotion, pair.first, *pair.second);
    if (config != nullptr) {
        Keep(StartPass(*config, config::EnumName::Of(pair.first), pair.second->ToString()));
    }
}

// The parameters are taken by value because the coroutine may be suspended for as long as popups
// stay open, when the caller's objects may be gone. Nothing is written until both the segmentation
// result and its content have been found, so a failed start leaves the earlier data as it was.
platform::task::Task<> PromotionRubyController::StartPass(PromotionParametersConfig config,
                                                          std::string triggerType, std::string trigger) {
    SegmentationQueryResult result;
    if (!segmentation_.QuerySegmentationResult(config.Id, result) || result.ContentIdList.empty()) {
        co_return;
    }
    // Only the first content id of the segment is used.
    const std::string contentId = result.ContentIdList.front();
    const auto content = Configs().RubyPromotionContentConfig.find(contentId);
    if (content == Configs().RubyPromotionContentConfig.end() || content->second.LevelRewards.empty()) {
        co_return;
    }
    const std::int32_t level = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;

    // A new pass starts afresh: what an earlier pass of the mode bought, viewed or showed is its own.
    RubyPromotionData& data = data_.ReadWrite();
    data.PromotionId = config.Id;
    data.ContentId = contentId;
    // Both ends are fixed here, so later config changes do not move a running pass. The level end
    // is an index: EndOnLevel 10 is stored as 9, and 0 as -1, which CheckEnd takes as no level
    // end.
    data.EndPromotionTimestamp = config.EndPromotionTimestamp();
    data.EndPromotionLevel = config.EndPromotionLevel();
    data.ShowConfirmationPopup = config.ShowConfirmationPopup;
    data.IsActive = true;
    data.AndroidId = content->second.AndroidId;
    data.IOSId = content->second.IOSId;
    data.BonusAmount = content->second.BonusText;
    data.IsPurchased = false;
    data.HasBeenViewed = false;
    data.InfoShown = false;
    data.LevelRewards = {};
    for (const auto& [key, rewards] : content->second.LevelRewards) {
        auto& saved = data.LevelRewards[key];
        for (const RubyPromotionLevelRewardConfig& reward : rewards) {
            // Levels already reached start unlocked: at index 4 the keys up to 4 are claimable at
            // once and key 5 stays locked.
            saved.push_back(RubyPromotionLevelRewardData{
                reward.IsPremium, reward.Reward,
                level >= key ? RewardState::LevelUnlocked : RewardState::LevelLocked});
        }
    }
    data_.RequestSave();

    // The tick starts before the wait for popups, so the pass can run out while one is still open.
    // Only the activation event and the log wait.
    SubscribeTick();
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    activated_.OnNext({config.Id, contentId});
    Logger::Log(
        "PromotionRubyController> Promotion activated. Id: {}; Trigger: {}; Trigger Value: {}; Content Id: "
        "{}",
        config.Id, triggerType, trigger, contentId);
}

void PromotionRubyController::SubscribeTick() {
    if (!tick_) {
        tick_ = sources_.SecondPassed.Subscribe([this] { CheckEnd(); });
    }
}

void PromotionRubyController::UnlockStep() {
    const RubyPromotionData& current = data_.ReadOnly();
    if (!current.IsActive || current.LevelRewards.empty()) {
        return;
    }
    const std::int32_t level = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;
    // A read-only pass looks for a reward that would change, so writable data is requested only
    // when there is something to unlock.
    bool any = false;
    for (const auto& [key, rewards] : current.LevelRewards) {
        for (const RubyPromotionLevelRewardData& reward : rewards) {
            any = any || (key <= level && reward.State == RewardState::LevelLocked);
        }
    }
    if (!any) {
        return;
    }
    for (auto& [key, rewards] : data_.ReadWrite().LevelRewards) {
        if (key > level) {
            continue;
        }
        for (RubyPromotionLevelRewardData& reward : rewards) {
            // Claimed rewards come through here too, so TryUnlock has to leave them unchanged.
            reward.TryUnlock();
        }
    }
}

// Changes no state itself; the paid purchase comes back through HandlePurchase.
void PromotionRubyController::TryBuy() {
    const RubyPromotionData& data = data_.ReadOnly();
    if (sources_.StartPurchase) {
        sources_.StartPurchase(data.PromotionId, data.ContentId, data.OfferId());
    }
}

bool PromotionRubyController::HandlePurchase(const std::string& promotionId, const std::string& contentId) {
    const RubyPromotionData& current = data_.ReadOnly();
    // The ids stay in the data after a pass ends, so a late payment still matches until another
    // pass replaces them. The empty check rejects purchases before any pass has run, when empty
    // ids would match each other.
    if (current.PromotionId.empty() || current.PromotionId != promotionId || current.ContentId != contentId) {
        Logger::Error("PromotionRubyController> Purchase of {} ({}) is not the pass {} ({}); not taken",
                      promotionId, contentId, current.PromotionId, current.ContentId);
        return false;
    }
    RubyPromotionData& data = data_.ReadWrite();
    data.IsPurchased = true;
    if (!data.IsActive) {
        // Paid after the pass ended: the bought track runs until its rewards are claimed.
        Logger::Log("PromotionRubyController> Pass {} was bought after it ended; it runs again", promotionId);
        data.IsActive = true;
        SubscribeTick();
    }
    // This must follow the reactivation above, because UnlockStep skips an inactive pass. It
    // unlocks levels gained while the pass was over.
    UnlockStep();
    purchased_.OnNext();
    return true;
}

platform::task::Task<> PromotionRubyController::TryClaimContent(std::int32_t level, bool isPremium) {
    if (isClaiming_) {
        co_return;
    }
    // The mark is a local of the coroutine and lives through the awaited payment, so a second
    // claim is turned away until the first has been paid.
    PromotionKindSupport::ClaimMark mark(isClaiming_);
    auto& levels = data_.ReadWrite().LevelRewards;
    const auto rewards = levels.find(level);
    if (rewards == levels.end() || rewards->second.empty()) {
        Logger::Error("PromotionRubyController> No content for level: {}", level);
        co_return;
    }
    RubyPromotionLevelRewardData* reward = nullptr;
    for (RubyPromotionLevelRewardData& each : rewards->second) {
        if (each.IsPremium == isPremium) {
            reward = &each;
            break;
        }
    }
    if (reward == nullptr || reward->State != RewardState::LevelUnlocked) {
        Logger::Log("PromotionRubyController> Can't claim content for level: {}, is premium: {}, state: {}",
                    level, isPremium,
                    reward == nullptr ? std::string() : config::EnumName::Of(reward->State));
        co_return;
    }
    // The state changes before payment begins, so nothing run by the payment or the event can find
    // this reward unlocked again. The copy keeps its values usable even if a subscriber replaces
    // the saved rewards.
    reward->State = RewardState::Claimed;
    const RubyPromotionLevelRewardData claimed = *reward;
    platform::task::Task<> payment;
    if (sources_.GiveReward) {
        payment =
            sources_.GiveReward(claimed.Reward, !IsInstantReward(claimed.Reward.RewardType), RewardSource);
    }
    claimed_.OnNext({claimed, level});
    // For a bought pass the last claim is what ends it. An unbought one is left to CheckEnd, even
    // with everything claimed.
    if (data_.ReadOnly().IsPurchased && !HasUnclaimedReward()) {
        EndPass();
    }
    try {
        // The payment was started earlier but is awaited last, so the event and the end of the
        // pass do not wait for it. If it throws, the error is logged and the reward stays claimed.
        co_await std::move(payment);
    } catch (const std::exception& error) {
        Logger::Exception(error, "PromotionRubyController> Paying a claimed reward failed");
    }
}

bool PromotionRubyController::IsInstantReward(config::UniversalRewardType type) {
    return type == config::UniversalRewardType::Gem || type == config::UniversalRewardType::Elixir ||
           type == config::UniversalRewardType::Coin;
}

bool PromotionRubyController::HasClaimableContent() const {
    const RubyPromotionData& data = data_.ReadOnly();
    for (const auto& [key, rewards] : data.LevelRewards) {
        for (const RubyPromotionLevelRewardData& reward : rewards) {
            if (reward.State == RewardState::LevelUnlocked && (!reward.IsPremium || data.IsPurchased)) {
                return true;
            }
        }
    }
    return false;
}

// Locked rewards and both tracks count, so a bought pass also waits for levels the player has yet
// to reach.
bool PromotionRubyController::HasUnclaimedReward() const {
    for (const auto& [key, rewards] : data_.ReadOnly().LevelRewards) {
        for (const RubyPromotionLevelRewardData& reward : rewards) {
            if (reward.State != RewardState::Claimed) {
                return true;
            }
        }
    }
    return false;
}

// The event fires once per pass, since StartPass resets the flag.
void PromotionRubyController::SetViewed() {
    if (data_.ReadOnly().HasBeenViewed) {
        return;
    }
    data_.ReadWrite().HasBeenViewed = true;
    viewed_.OnNext();
}

void PromotionRubyController::CompleteIntroTutorial() {
    data_.ReadWrite().InfoShown = true;
}

void PromotionRubyController::CheckEnd() {
    const RubyPromotionData& data = data_.ReadOnly();
    if (!data.IsActive || (data.IsPurchased && HasUnclaimedReward())) {
        return;
    }
    // A time end takes precedence: while one is set, the level is not looked at. The comparison is
    // strict, so an end at second 100 takes effect at 101.
    if (data.CanEndByTime()) {
        if (data.EndPromotionTimestamp < common::ServerTime::CurrentUtc()) {
            EndPass();
        }
        return;
    }
    const std::int32_t level = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;
    // With a stored end of 9 the pass closes once the level index is 9 or more. Values below 1
    // mean the level never ends it.
    if (data.EndPromotionLevel >= 1 && level >= data.EndPromotionLevel) {
        EndPass();
    }
}

// The inactive state is saved before subscribers hear of it. The tick stays subscribed, and
// CheckEnd returns at once until another pass starts.
void PromotionRubyController::EndPass() {
    data_.ReadWrite().IsActive = false;
    data_.ForceSave();
    closed_.OnNext();
}

// A started task needs an owner while it is suspended; running_ holds it until Dispose clears the
// list.
void PromotionRubyController::Keep(platform::task::Task<> task) {
    PromotionKindSupport::Keep(running_, std::move(task));
}

}  // namespace tobrins::promotions
