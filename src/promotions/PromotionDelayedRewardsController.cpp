/*
 * Drives one saved promotion record from trigger to close. A fitting trigger activates it:
 * segmentation picks the content, the packs are evaluated and stored, and a one-second tick starts
 * watching the end time. A purchase pays the first pack and opens the others to unlocking by day
 * or level; ClaimContent then pays them one at a time, and the last claim ends the promotion. All
 * of this state lives in data_, read through ReadOnly and changed through ReadWrite followed by a
 * save. Packs are marked Claimed and force-saved before they are paid, so a marked pack is not
 * picked for payment again.
 */
#include "promotions/PromotionDelayedRewardsController.h"

#include <chrono>
#include <exception>
#include <limits>
#include <utility>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "platform/time/TimeZone.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/IPromotionTriggerWithLevel.h"
#include "promotions/PromotionKindSupport.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::promotions {

namespace {

using platform::log::Logger;
using platform::numeric::BigInteger;
using State = DelayedRewardsPromotionContentState;
using RequirementType = DelayedRewardsPromotionContentRequirementType;

// The local calendar day of a moment of the game clock.
std::chrono::local_days DelayedRewardsLocalDay(std::int64_t unixSeconds) {
    // Days are counted by local midnight, not by 24-hour spans: 23:50 and 00:10 fall on
    // neighbouring days though 20 minutes lie between them.
    const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
    return platform::time::TimeZone::Current().LocalMidnight(instant);
}

}  // namespace

PromotionDelayedRewardsController::PromotionDelayedRewardsController(
    CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
    userdata::IUserDataProxy<DelayedRewardsPromotionData>& data,
    PromotionSegmentationController& segmentation, Sources sources)
    : BasePromotionController(std::move(isCampaignActive), configs),
      data_(data),
      segmentation_(segmentation),
      sources_(std::move(sources)) {}

PromotionDelayedRewardsController::~PromotionDelayedRewardsController() {
    // The subscriptions capture this, so they must be gone before the members are, even if nobody
    // called Dispose earlier.
    Dispose();
}

void PromotionDelayedRewardsController::Initialize() {
    disposables_.Add(sources_.RegistrationAndLevelTriggers.Subscribe(
        [this](const RegistrationTriggerPair& pair) { HandleTrigger(pair); }));
    disposables_.Add(
        sources_.Triggers.Subscribe([this](const PromotionTriggerPair& pair) { HandleTrigger(pair); }));
    // Day packs are re-checked when the player comes back, level packs when a new level is shown.
    // The one-second tick unlocks nothing; it only watches the end.
    disposables_.Add(
        sources_.OfflineIncomeShown.Subscribe([this] { TryUpdatePromotion(RequirementType::Days); }));
    disposables_.Add(
        sources_.NewLevelShowed.Subscribe([this] { TryUpdatePromotion(RequirementType::Level); }));
    // Catches up with a promotion already active in the saved data: restart its tick, unlock by
    // either measure, then handle a configuration that is gone. Each call returns at once when no
    // promotion is active.
    TryStartTick();
    TryUpdatePromotion(RequirementType::Days);
    TryUpdatePromotion(RequirementType::Level);
    TryHandleActivePromotionConfigInvalid();
}

void PromotionDelayedRewardsController::Dispose() {
    disposables_.Dispose();
    if (tick_) {
        tick_.Dispose();
        // TryStartTick takes a held handle for a running tick, so it must be emptied before a new
        // subscription can be made.
        tick_ = {};
    }
    // Unfinished announcements and payments go with their tasks, so none resumes on a disposed
    // controller.
    running_.clear();
}

// Serves both trigger streams, whose pairs differ in type but both carry a trigger type and a
// pointer to the trigger.
template <typename TPair>
void PromotionDelayedRewardsController::HandleTrigger(const TPair& pair) {
    const DelayedRewardsPromotionData& data = data_.ReadOnly();
    // ActivePreviously stays set when the promotion closes, which is what refuses a second
    // activation later.
    if (data.IsActive || data.ActivePreviously || pair.second == nullptr) {
        return;
    }
    const PromotionParametersConfig* config = PromotionKindSupport::FirstFitting(
        *this, Configs(), PromotionType::DelayedRewards, pair.first, *pair.second);
    if (config != nullptr) {
        // The config is copied and the trigger turned into text here, because the coroutine may
        // still be waiting for popups after this pair is gone.
        Keep(TryActivatePromotion(*config, config::EnumName::Of(pair.first), pair.second->ToString()));
    }
}

// Nothing is written until both the segmentation query and the content lookup succeed. A failed
// attempt therefore leaves ActivePreviously unset, and a later trigger can try again.
platform::task::Task<> PromotionDelayedRewardsController::TryActivatePromotion(
    PromotionParametersConfig config, std::string triggerType, std::string trigger) {
    SegmentationQueryResult result;
    if (!segmentation_.QuerySegmentationResult(config.Id, result) || result.ContentIdList.empty()) {
        co_return;
    }
    const std::string contentId = result.ContentIdList.front();
    const auto content = Configs().PromotionDelayedRewardsContentConfig.find(contentId);
    if (content == Configs().PromotionDelayedRewardsContentConfig.end() || content->second.empty()) {
        co_return;
    }

    DelayedRewardsPromotionData& data = data_.ReadWrite();
    data.PromotionId = config.Id;
    data.ContentId = contentId;
    data.IconName = config.IconName;
    data.StartDate = common::ServerTime::CurrentUtc();
    data.EndPromotionTimestamp = config.EndPromotionTimestamp();
    data.ShowConfirmationPopup = config.ShowConfirmationPopup;
    data.IsActive = true;
    data.ActivePreviously = true;
    data.HasBeenViewed = false;
    data.CurrentContentData = BuildPacks(content->second);
    // The record is filled and its save requested before the popup wait, so the offer already
    // counts as active and ticks meanwhile; only the announcement is held back.
    data_.RequestSave();

    TryStartTick();
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    activated_.OnNext({config.Id, contentId});
    Logger::Log(
        "PromotionDelayedRewardsController> Promotion activated. Id: {}; Trigger: {}; Trigger Value: {}; "
        "Content Id: {}",
        config.Id, triggerType, trigger, contentId);
}

// Keeps the order of the config, which matters because the front pack is the one paid with the
// purchase. Amounts and chest contents are fixed here, so a later balance change does not alter a
// running offer.
std::vector<PromotionDelayedRewardsController::Pack> PromotionDelayedRewardsController::BuildPacks(
    const std::vector<DelayedRewardsPromotionContentItemsConfig>& packs) const {
    std::vector<Pack> built;
    built.reserve(packs.size());
    for (const DelayedRewardsPromotionContentItemsConfig& config : packs) {
        Pack pack;
        pack.RequirementType = config.RequirementType;
        pack.RequirementValue = config.RequirementValue;
        pack.PriceType = config.PriceType;
        pack.AndroidId = config.AndroidId;
        pack.IOSId = config.IOSId;
        pack.BonusText = config.BonusText;
        pack.ContentState = State::Locked;
        for (const config::ContentConfig& line : config.Items) {
            PromotionContentData reward;
            reward.RewardType = line.RewardType;
            reward.RewardId = line.RewardQueryId.value_or(std::string());
            reward.CardRarity = line.CardRarity;
            reward.ScrollType = line.ScrollType;
            reward.TimePotionSlotId = line.TimePotionSlotId.value_or(std::string());
            reward.RewardAmount = Evaluate(line.Amount);
            // Only chest lines are rolled, by the id just stored in RewardId; without a RollChest
            // source the reward keeps its default ChestRewards.
            if (line.RewardType == config::UniversalRewardType::Chest && sources_.RollChest) {
                reward.ChestRewards = sources_.RollChest(reward.RewardId);
            }
            pack.Items.push_back(std::move(reward));
        }
        built.push_back(std::move(pack));
    }
    return built;
}

// Gives an amount that fits a signed 64-bit integer. A missing or empty formula, an unset
// evaluator or one that throws gives 0, so one broken line does not stop the whole activation.
BigInteger PromotionDelayedRewardsController::Evaluate(const std::optional<std::string>& formula) const {
    if (!formula.has_value() || formula->empty() || !sources_.EvaluateAmount) {
        return BigInteger(0);
    }
    BigInteger amount;
    try {
        amount = sources_.EvaluateAmount(*formula);
    } catch (const std::exception& error) {
        Logger::Error("PromotionDelayedRewardsController> Reward amount \"{}\" cannot be evaluated: {}",
                      *formula, error.what());
        return BigInteger(0);
    }
    // Amounts outside the range are clamped: 10000000000000000000 exceeds the maximum and becomes
    // 9223372036854775807. A value equal to either bound passes unchanged.
    const BigInteger highest(std::numeric_limits<std::int64_t>::max());
    const BigInteger lowest(std::numeric_limits<std::int64_t>::min());
    if (amount > highest || amount < lowest) {
        Logger::Error(
            "PromotionDelayedRewardsController> Reward amount {} of \"{}\" is beyond 64 bits; kept at {}",
            amount.ToString(), *formula, (amount > highest ? highest : lowest).ToString());
        return amount > highest ? highest : lowest;
    }
    return amount;
}

// Both Initialize and an activation come here; the check on tick_ keeps it to one subscription.
void PromotionDelayedRewardsController::TryStartTick() {
    if (!data_.ReadOnly().IsActive || tick_) {
        return;
    }
    tick_ = sources_.SecondPassed.Subscribe([this] { CheckEnd(); });
}

// The tick runs on after the promotion closes, hence the check of IsActive first. A bought
// promotion with packs left is held past its end time. An unbought one, or one with every pack
// claimed, closes at the first tick on or after EndPromotionTimestamp.
void PromotionDelayedRewardsController::CheckEnd() {
    const DelayedRewardsPromotionData& data = data_.ReadOnly();
    if (!data.IsActive || (data.IsPurchased && HasUnclaimedPack())) {
        return;
    }
    if (common::ServerTime::CurrentUtc() >= data.EndPromotionTimestamp) {
        EndPromotion();
    }
}

// Locked and unlocked packs both count as unclaimed; an empty list gives false.
bool PromotionDelayedRewardsController::HasUnclaimedPack() const {
    for (const Pack& pack : data_.ReadOnly().CurrentContentData) {
        if (pack.ContentState != State::Claimed) {
            return true;
        }
    }
    return false;
}

void PromotionDelayedRewardsController::TryBuy() {
    const DelayedRewardsPromotionData& data = data_.ReadOnly();
    if (data.CurrentContentData.empty()) {
        Logger::Error("PromotionDelayedRewardsController> Trying to buy a promotion with no content data.!");
        return;
    }
    // The first pack speaks for the whole offer: its price type and product id are used. Nothing
    // in the record changes here; that waits for HandlePurchase.
    const Pack& first = data.CurrentContentData.front();
    if (first.PriceType != PriceType::Real) {
        Logger::Error(
            "PromotionDelayedRewardsController> Trying to buy a promotion with no real price type.!");
        return;
    }
    if (sources_.StartPurchase) {
        sources_.StartPurchase(data.PromotionId, data.ContentId, first.AndroidId);
    }
}

bool PromotionDelayedRewardsController::HandlePurchase(const std::string& promotionId,
                                                       const std::string& contentId) {
    const DelayedRewardsPromotionData& current = data_.ReadOnly();
    // ActivePreviously is tested rather than IsActive because a purchase may arrive after the
    // offer closed. EndPromotion leaves both ids in place, so the comparison still works then.
    if (!current.ActivePreviously || current.PromotionId != promotionId || current.ContentId != contentId) {
        Logger::Error(
            "PromotionDelayedRewardsController> Purchase of {} ({}) is not the promotion's {} ({}); not "
            "taken",
            promotionId, contentId, current.PromotionId, current.ContentId);
        return false;
    }
    if (current.IsPurchased) {
        // The store delivered it again: it was paid the first time.
        Logger::Log("PromotionDelayedRewardsController> Purchase of {} was already delivered", promotionId);
        return true;
    }

    DelayedRewardsPromotionData& data = data_.ReadWrite();
    // Must be set before the unlock check below: TryUpdatePromotion returns early without
    // IsPurchased and counts days from PurchasedUtcTime.
    data.IsPurchased = true;
    data.PurchasedUtcTime = common::ServerTime::CurrentUtc();
    data.PurchasedLevel = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;
    if (data.IsActive) {
        if (!data.CurrentContentData.empty()) {
            Pack& first = data.CurrentContentData.front();
            // The first pack goes straight to Claimed, whatever its requirement says. The copy
            // taken next serves both the event and the payment.
            first.ContentState = State::Claimed;
            Pack paid = first;
            data_.ForceSave();
            claimed_.OnNext(paid);
            Keep(GiveRewards(std::move(paid)));
        }
    } else {
        // The offer closed before the purchase came, and TryUpdatePromotion ignores an inactive
        // promotion, so no pack could unlock any more. All of them are paid now instead.
        data_.ForceSave();
        Keep(GiveAllUnclaimedRewards());
    }
    // Packs for levels the player has already reached unlock right away instead of waiting for the
    // next NewLevelShowed.
    TryUpdatePromotion(RequirementType::Level);
    purchased_.OnNext();
    return true;
}

void PromotionDelayedRewardsController::TryUpdatePromotion(RequirementType requirementType) {
    const DelayedRewardsPromotionData& current = data_.ReadOnly();
    if (!current.IsActive || !current.IsPurchased || current.CurrentContentData.empty()) {
        return;
    }
    // The first pack's type stands for all packs; the types of the later ones are not read.
    const RequirementType promotionType = current.CurrentContentData.front().RequirementType;
    if (promotionType != RequirementType::Days && promotionType != RequirementType::Level) {
        Logger::Error(
            "PromotionDelayedRewardsController> Unknown requirement type {} of promotion {}; its packs stay "
            "locked",
            static_cast<std::int32_t>(promotionType), current.PromotionId);
        return;
    }
    if (promotionType != requirementType) {
        return;
    }
    std::int64_t reached = 0;
    if (requirementType == RequirementType::Level) {
        // The index is 0-based while RequirementValue is a level number: index 4 is level 5 and
        // unlocks values up to 5.
        reached = sources_.CurrentLevel ? sources_.CurrentLevel() : 0;
    } else {
        // Whole local days since the purchase. Bought on a Monday at any hour, the count on
        // Wednesday is 2, which unlocks values up to 3.
        reached = (DelayedRewardsLocalDay(common::ServerTime::CurrentUtc()) -
                   DelayedRewardsLocalDay(current.PurchasedUtcTime))
                      .count();
    }
    // A first pass only reads, so that nothing is opened for writing, saved or announced when no
    // pack changes. Its condition must stay the same as in the second pass. Widening to 64 bits
    // keeps the subtraction from overflowing at the smallest 32-bit value.
    bool any = false;
    for (const Pack& pack : current.CurrentContentData) {
        if (pack.ContentState == State::Locked &&
            reached >= static_cast<std::int64_t>(pack.RequirementValue) - 1) {
            any = true;
        }
    }
    if (!any) {
        return;
    }
    for (Pack& pack : data_.ReadWrite().CurrentContentData) {
        if (pack.ContentState == State::Locked &&
            reached >= static_cast<std::int64_t>(pack.RequirementValue) - 1) {
            pack.ContentState = State::Unlocked;
        }
    }
    data_.RequestSave();
    unlocked_.OnNext();
}

platform::task::Task<> PromotionDelayedRewardsController::ClaimContent(std::int32_t requirementValue) {
    if (isClaiming_) {
        co_return;
    }
    // Lives until the coroutine ends, so isClaiming_ covers the wait for the payment as well, and
    // every early return below.
    PromotionKindSupport::ClaimMark mark(isClaiming_);
    auto& packs = data_.ReadWrite().CurrentContentData;
    Pack* found = nullptr;
    // Packs of one value are claimed one after another: the first unlocked one goes.
    for (Pack& pack : packs) {
        // The first match is kept only until an unlocked one turns up. With three packs of value 3
        // in the states Claimed, Unlocked, Unlocked, the second is chosen. If none is unlocked,
        // the first match remains and its state goes into the error line.
        if (pack.RequirementValue == requirementValue &&
            (found == nullptr ||
             (found->ContentState != State::Unlocked && pack.ContentState == State::Unlocked))) {
            found = &pack;
        }
    }
    if (found == nullptr) {
        Logger::Error(
            "PromotionDelayedRewardsController> Trying to claim missing content. RequirementValue: {}",
            requirementValue);
        co_return;
    }
    if (found->ContentState != State::Unlocked) {
        Logger::Error("PromotionDelayedRewardsController> Trying to claim content with invalid state: {}",
                      config::EnumName::Of(found->ContentState));
        co_return;
    }
    // Marked and saved before the payment. The copy keeps the payment and the event independent of
    // the pointer into the saved data while the coroutine waits.
    found->ContentState = State::Claimed;
    Pack paid = *found;
    data_.ForceSave();
    try {
        co_await GiveRewards(paid);
    } catch (const std::exception& error) {
        // A failed payment is logged and goes no further: the pack stays Claimed, and the claim is
        // still announced.
        Logger::Exception(error, "PromotionDelayedRewardsController> Paying a claimed pack failed");
    }
    claimed_.OnNext(paid);
    // The record is read afresh because the promotion may have closed during the wait; without the
    // IsActive check PromotionClosed would fire a second time.
    if (data_.ReadOnly().IsActive && data_.ReadOnly().IsPurchased && !HasUnclaimedPack()) {
        EndPromotion();
    }
}

// For an unbought promotion the first step pays nothing, yet the promotion is still closed.
platform::task::Task<> PromotionDelayedRewardsController::ForceGiveUnclaimedRewardsAndEndPromotion() {
    co_await GiveAllUnclaimedRewards();
    EndPromotion();
}

// Takes the pack by value so that its items belong to the coroutine and not to the saved data.
platform::task::Task<> PromotionDelayedRewardsController::GiveRewards(Pack pack) {
    if (sources_.GiveRewards) {
        co_await sources_.GiveRewards(std::move(pack.Items), RewardSource);
    }
}

// Marks all remaining packs and saves once, then pays from local copies. Each payment has its own
// try block, so a failing pack does not keep the later ones from being paid. ContentClaimed is not
// raised for these packs.
platform::task::Task<> PromotionDelayedRewardsController::GiveAllUnclaimedRewards() {
    if (!data_.ReadOnly().IsPurchased) {
        co_return;
    }
    std::vector<Pack> unpaid;
    for (Pack& pack : data_.ReadWrite().CurrentContentData) {
        if (pack.ContentState != State::Claimed) {
            pack.ContentState = State::Claimed;
            unpaid.push_back(pack);
        }
    }
    data_.ForceSave();
    for (Pack& pack : unpaid) {
        try {
            co_await GiveRewards(std::move(pack));
        } catch (const std::exception& error) {
            Logger::Exception(error, "PromotionDelayedRewardsController> Paying an unclaimed pack failed");
        }
    }
}

// Looks for any delayed-rewards configuration, not for the one with the saved id; a single one is
// enough to leave the promotion alone.
void PromotionDelayedRewardsController::TryHandleActivePromotionConfigInvalid() {
    if (!data_.ReadOnly().IsActive) {
        return;
    }
    for (const auto& [id, config] : Configs().AllPromotionsParameters()) {
        if (config.Type == PromotionType::DelayedRewards) {
            return;
        }
    }
    if (!data_.ReadOnly().IsPurchased) {
        Logger::Log("PromotionDelayedRewardsController> Promotion {} lost its configuration; it ends",
                    data_.ReadOnly().PromotionId);
        EndPromotion();
        return;
    }
    DelayedRewardsPromotionData& data = data_.ReadWrite();
    // The player has paid, so the offer cannot simply end: the locked packs open regardless of day
    // or level, and the promotion is asked to show itself so they can be claimed.
    data.ForcedShown = true;
    for (Pack& pack : data.CurrentContentData) {
        if (pack.ContentState == State::Locked) {
            pack.ContentState = State::Unlocked;
        }
    }
    data_.ForceSave();
    Logger::Log(
        "PromotionDelayedRewardsController> Bought promotion {} lost its configuration; it is wound up",
        data.PromotionId);
    forcedShow_.OnNext();
}

// Clears only the active flag and the start date. The ids, packs, purchase flag and
// ActivePreviously remain, which a late purchase and the once-only rule depend on.
void PromotionDelayedRewardsController::EndPromotion() {
    DelayedRewardsPromotionData& data = data_.ReadWrite();
    data.IsActive = false;
    data.StartDate = 0;
    data_.ForceSave();
    closed_.OnNext();
}

void PromotionDelayedRewardsController::Keep(platform::task::Task<> task) {
    PromotionKindSupport::Keep(running_, std::move(task));
}

}  // namespace tobrins::promotions
