/*
 * Keeps the saved record of mega promotions in step with triggers, the clock and purchases. A
 * trigger writes an active entry with its reward slots and announces it once the popups are
 * closed, the one-second tick closes entries and then advances the slots of those that remain, and
 * a closed offer can open a group's whole reward line. The handlers share the record behind
 * `promotions_`, and loops that erase entries walk a separate list of ids. No stream is followed
 * before Initialize; Dispose ends the subscriptions and the pending announcements, which both use
 * this object.
 */
#include "promotions/MegaPromotionsController.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/ClosedPromotionData.h"
#include "promotions/IMegaPromotionTrigger.h"
#include "promotions/MegaPromotionConfig.h"
#include "promotions/PromotionContentConfigList.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/SegmentationQueryResult.h"

namespace tobrins::promotions {
namespace {

using platform::log::Logger;

// The configs of an inert controller: none.
const PromotionModeConfigs& NoConfigs() {
    // A function-local static lasts until the program ends, so the reference handed to the base
    // class cannot dangle.
    static const PromotionModeConfigs configs;
    return configs;
}

// An id missing from the map and an id closed for another reason, such as a timer, both give
// false.
bool ClosedAsBought(const PromotionsData::ClosedMap& closed, const std::string& id) {
    const auto entry = closed.find(id);
    return entry != closed.end() && entry->second.CloseReason == CloseReasonType::Bought;
}

// Copies the keys, so that a caller can erase entries, or raise events whose subscribers change
// the map, without invalidating its own loop.
template <typename TMap>
std::vector<std::string> IdsOf(const TMap& map) {
    std::vector<std::string> ids;
    ids.reserve(map.size());
    for (const auto& [id, entry] : map) {
        ids.push_back(id);
    }
    return ids;
}

}  // namespace

// Leaves `promotions_` and `segmentation_` null. The public methods that use the record test for
// this themselves; the private handlers do not, because they are reached through subscriptions
// that Initialize makes only when the record is present.
MegaPromotionsController::MegaPromotionsController()
    : BasePromotionController([](const std::vector<std::string>&) { return false; }, NoConfigs()) {}

// The record proxy and the segmentation controller are kept as plain pointers, not owned, so both
// must outlive this controller.
MegaPromotionsController::MegaPromotionsController(const PromotionModeConfigs& configs,
                                                   userdata::IUserDataProxy<PromotionsData>& promotions,
                                                   PromotionSegmentationController& segmentation,
                                                   Sources sources)
    // Mega promotions have no campaigns of their own.
    : BasePromotionController([](const std::vector<std::string>&) { return false; }, configs),
      promotions_(&promotions),
      segmentation_(&segmentation),
      sources_(std::move(sources)) {}

MegaPromotionsController::~MegaPromotionsController() {
    // Inside a destructor the virtual call resolves to this class's own Dispose. It has to run
    // because the subscribed handlers capture `this`.
    Dispose();
}

void MegaPromotionsController::Initialize() {
    if (promotions_ == nullptr) {
        return;
    }
    // Runs before the subscriptions, so that the first tick or trigger already meets a record
    // without orphaned entries.
    UpdateFromConfig();
    disposables_.Add(sources_.SecondPassed.Subscribe([this] { CheckOnSecondsPassed(); }));
    disposables_.Add(sources_.Triggers.Subscribe(
        [this](const MegaPromotionTriggerPair& pair) { CheckMegaPromotions(pair); }));
    disposables_.Add(
        sources_.StandardPromotionClosed.Subscribe([this](const std::string&) { OnPromotionClose(); }));
    disposables_.Add(
        sources_.SpecialPromotionClosed.Subscribe([this](const std::string&) { OnPromotionClose(); }));
    disposables_.Add(sources_.AfterBalanceVersionChanged.Subscribe([this] { UpdateFromConfig(); }));
}

void MegaPromotionsController::Dispose() {
    // Subscriptions go first, so no trigger can add an announcement after the list below is
    // emptied.
    disposables_.Clear();
    // Withdraws the announcements still waiting for the popups.
    announcements_.clear();
}

// An id counts as configured only when it has both the group and its bonus rewards; one without
// the other is treated as unknown.
bool MegaPromotionsController::HasConfigs(const std::string& megaPromotionId) const {
    return Configs().MegaPromotions.contains(megaPromotionId) &&
           Configs().MegaPromotionBonusRewards.contains(megaPromotionId);
}

std::map<std::string, ActivePromotionData> MegaPromotionsController::ActiveMegaPromotions() const {
    std::map<std::string, ActivePromotionData> active;
    if (promotions_ == nullptr) {
        return active;
    }
    // Entries without configs are only left out of the copy; removing them from the record is the
    // work of UpdateFromConfig.
    for (const auto& [id, entry] : promotions_->ReadOnly().ActiveMegaPromotions()) {
        if (HasConfigs(id)) {
            active.insert_or_assign(id, entry);
        }
    }
    return active;
}

std::map<std::string, MegaPromotionsRewardsData> MegaPromotionsController::ActiveMegaPromotionsRewards()
    const {
    std::map<std::string, MegaPromotionsRewardsData> rewards;
    if (promotions_ == nullptr) {
        return rewards;
    }
    for (const auto& [id, slots] : promotions_->ReadOnly().ActiveMegaPromotionsRewardData()) {
        if (HasConfigs(id)) {
            rewards.insert_or_assign(id, slots);
        }
    }
    return rewards;
}

bool MegaPromotionsController::IsActiveMegaPromotion(const std::string& promotionId) const {
    // The null test has to come first, since the last operand dereferences `promotions_`.
    return promotions_ != nullptr && HasConfigs(promotionId) &&
           promotions_->ReadOnly().ActiveMegaPromotions().contains(promotionId);
}

// Removes active entries whose configs are gone, at start and after each balance-version change.
// It does not go through ClosePromotion, so it writes no entry to the closed mega promotions and
// does not notify the segmentation controller.
void MegaPromotionsController::UpdateFromConfig() {
    auto& data = promotions_->ReadWrite();
    for (const std::string& id : IdsOf(data.ActiveMegaPromotions)) {
        if (HasConfigs(id)) {
            continue;
        }
        Logger::Warning(
            "MegaPromotions> MegaPromotions with id {} will be deleted from active mega promotions, cause "
            "has "
            "no config",
            id);
        data.ActiveMegaPromotions.erase(id);
        data.ActiveMegaPromotionsRewardData.erase(id);
        // Raised after both erasures, so a subscriber that reads the record no longer finds the
        // id.
        closed_.OnNext(id);
    }
    // Slots left behind by a mega promotion that is no longer active.
    for (const std::string& id : IdsOf(data.ActiveMegaPromotionsRewardData)) {
        if (!data.ActiveMegaPromotions.contains(id)) {
            data.ActiveMegaPromotionsRewardData.erase(id);
        }
    }
    promotions_->RequestSave();
}

// Starts at most one mega promotion per trigger. The first config that fits the trigger and is not
// yet in the user data is chosen; if its bonus rewards or an offer's content are missing, the
// start is abandoned with the record untouched and no later config is tried.
void MegaPromotionsController::CheckMegaPromotions(const MegaPromotionTriggerPair& pair) {
    const auto& [type, trigger] = pair;
    if (trigger == nullptr) {
        return;
    }
    // A standard exception thrown during the check is logged here and does not travel back into
    // the trigger stream.
    try {
        const auto& record = promotions_->ReadOnly();
        const MegaPromotionConfig* chosen = nullptr;
        std::string chosenId;
        for (const auto& [id, config] : Configs().MegaPromotions) {
            if (trigger->IsTriggered(config) && record.MegaPromotionNotInUserData(id)) {
                chosen = &config;
                chosenId = id;
                break;
            }
        }
        if (chosen == nullptr) {
            return;
        }
        const auto bonusRewards = Configs().MegaPromotionBonusRewards.find(chosenId);
        if (bonusRewards == Configs().MegaPromotionBonusRewards.end()) {
            Logger::Error("MegaPromotions has no bonus reward. Check MegaPromotionsBonusRewardsConfig");
            return;
        }
        // This pass only queries, and the next one calls TryGetContentOrIssue. Keeping them apart
        // means that if the third of three offers has no content, the first two have not been put
        // through that call for a group that never starts.
        for (const std::string& promotionId : chosen->Promotions) {
            SegmentationQueryResult query;
            if (!segmentation_->QueryContent(promotionId, query)) {
                Logger::Error(
                    "MegaPromotions> Promotion with id {} has no content with query result: {} Check "
                    "ContentConfig or PromotionSegmentationConfig",
                    promotionId, config::EnumName::Of(query.ResultType));
                return;
            }
        }
        for (const std::string& promotionId : chosen->Promotions) {
            std::optional<PromotionContentConfigList> content;
            static_cast<void>(segmentation_->TryGetContentOrIssue(promotionId, content));
        }

        // One reading of the clock serves both the entry and its slots, so the start time and the
        // first reward's opening time are equal.
        const std::int64_t now = common::ServerTime::CurrentUtc();
        auto& data = promotions_->ReadWrite();
        ActivePromotionData entry;
        entry.Id = chosenId;
        entry.StartPromotionTimestamp = now;
        // The end is the config's fixed moment, not a duration counted from the start: with an
        // EndTimestamp of 5000, a start at 1000 and a start at 4000 both store 5000, and the later
        // one simply runs for less time.
        entry.EndPromotionTimestamp = chosen->EndTimestamp;
        // Calling an empty std::function throws, so a source that was not supplied yields an empty
        // version instead.
        entry.Version = sources_.CurrentBalanceVersion ? sources_.CurrentBalanceVersion() : std::string();
        data.ActiveMegaPromotions.insert_or_assign(chosenId, std::move(entry));
        MegaPromotionsRewardsData slots;
        slots.UpdateRewardsData(bonusRewards->second, now);
        slots.TryStartTimerLoop(bonusRewards->second, now);
        data.ActiveMegaPromotionsRewardData.insert_or_assign(chosenId, std::move(slots));
        // Saved before the wait, so that a start is never lost to a quit while popups are open.
        promotions_->RequestSave();

        // Finished tasks are dropped before a new one is added, which keeps the list from growing
        // with every start.
        ForgetFinishedAnnouncements();
        auto announcement =
            AnnounceWhenPopupsClosed(chosenId, config::EnumName::Of(type), trigger->ToString());
        // A task still waiting must be stored, because destroying it at the end of this scope
        // would withdraw the announcement. One that has already completed needs no keeping.
        if (!announcement.IsCompleted()) {
            announcements_.push_back(std::move(announcement));
        }
    } catch (const std::exception& error) {
        Logger::Exception(error, "MegaPromotions> Unhandled failure of a mega promotion's start check");
    }
}

// The strings are taken by value because the coroutine can outlive the call that started it;
// references to the caller's locals would dangle after the wait.
platform::task::Task<> MegaPromotionsController::AnnounceWhenPopupsClosed(std::string megaPromotionId,
                                                                          std::string triggerType,
                                                                          std::string triggerValue) {
    // Without this source there is nothing to wait for, and the announcement goes out at once.
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    // Closed (or dropped with its config) while the popups were open: its popup would show nothing.
    if (!promotions_->ReadOnly().ActiveMegaPromotions().contains(megaPromotionId)) {
        Logger::Log("MegaPromotions> Mega promotion {} ended before it could be announced", megaPromotionId);
        co_return;
    }
    activated_.OnNext(megaPromotionId);
    // Requested again after the event, so that changes subscribers made to the record are covered
    // too.
    promotions_->RequestSave();
    Logger::Log("Promotion activated. Id: {}; Trigger: {}; Trigger Value: {}", megaPromotionId, triggerType,
                triggerValue);
}

void MegaPromotionsController::ForgetFinishedAnnouncements() {
    std::erase_if(announcements_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
}

void MegaPromotionsController::CheckOnSecondsPassed() {
    if (promotions_ == nullptr) {
        return;
    }
    // Closing comes before advancing: the ids for the loop below are read afterwards, so no timer
    // is moved on for a mega promotion that has just ended.
    TryCloseMegaPromotions();
    for (const std::string& id : IdsOf(promotions_->ReadOnly().ActiveMegaPromotions())) {
        CheckMegaPromotionBonusRewards(id);
    }
}

// Looks each offer up in the closed promotions. Say a group holds A and B, with A bought as a
// standard promotion and B bought as a special one: the result is true with `specialCounts` and
// false without it. OnPromotionClose passes true to open the rewards, while TryCloseMegaPromotions
// passes false to decide on closing.
bool MegaPromotionsController::IsFullyBought(const std::string& megaPromotionId, bool specialCounts) const {
    const auto config = Configs().MegaPromotions.find(megaPromotionId);
    // A group without offers (a config fault) is never bought.
    if (config == Configs().MegaPromotions.end() || config->second.Promotions.empty()) {
        return false;
    }
    const auto& record = promotions_->ReadOnly();
    // For an empty list all_of would return true, which is why the empty group is turned away
    // above.
    return std::all_of(config->second.Promotions.begin(), config->second.Promotions.end(),
                       [&](const std::string& id) {
                           return ClosedAsBought(record.AllClosedStandardPromotions(), id) ||
                                  (specialCounts && ClosedAsBought(record.ClosedSpecialPromotions(), id));
                       });
}

// Works in two passes: first the entries whose time is up, then those still running that have
// nothing left to buy or claim. Ids are collected before anything is closed, because
// ClosePromotion erases from the map being walked.
void MegaPromotionsController::TryCloseMegaPromotions() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    std::vector<std::string> fullyBought;
    std::vector<std::string> notBought;
    for (const auto& [id, entry] : promotions_->ReadOnly().ActiveMegaPromotions()) {
        if (entry.HasExpiredBy(now)) {
            (IsFullyBought(id, false) ? fullyBought : notBought).push_back(id);
        }
    }
    for (const std::string& id : notBought) {
        ClosePromotion(id, CloseReasonType::TimerEnded);
    }
    if (!fullyBought.empty()) {
        // Must precede the closings, since ClosePromotion erases the slots and the rewards still
        // Open would be lost with them.
        ClaimAll(fullyBought);
        for (const std::string& id : fullyBought) {
            ClosePromotion(id, CloseReasonType::AllPromotionsBoughtAndTimerEnded);
        }
    }
    std::vector<std::string> done;
    const auto& record = promotions_->ReadOnly();
    for (const auto& [id, entry] : record.ActiveMegaPromotions()) {
        const auto slots = record.ActiveMegaPromotionsRewardData().find(id);
        // IsAllClaimed is also true when there are no slots, so a mega promotion with an empty
        // reward list closes as soon as its offers are bought.
        if (slots != record.ActiveMegaPromotionsRewardData().end() && slots->second.IsAllClaimed() &&
            IsFullyBought(id, false)) {
            done.push_back(id);
        }
    }
    for (const std::string& id : done) {
        ClosePromotion(id, CloseReasonType::AllPromotionsBoughtAndClaimed);
    }
}

// Advances one reward line and returns true only if a slot changed, in which case the update event
// and the save request have already been made. On false nothing was announced, so callers that
// changed a slot themselves must raise the event.
bool MegaPromotionsController::CheckMegaPromotionBonusRewards(const std::string& megaPromotionId) {
    // Read first: the record is marked for saving only when a slot changes.
    const auto& record = promotions_->ReadOnly();
    const auto config = Configs().MegaPromotionBonusRewards.find(megaPromotionId);
    const auto saved = record.ActiveMegaPromotionsRewardData().find(megaPromotionId);
    if (!record.ActiveMegaPromotions().contains(megaPromotionId) ||
        !Configs().MegaPromotions.contains(megaPromotionId) ||
        config == Configs().MegaPromotionBonusRewards.end() ||
        saved == record.ActiveMegaPromotionsRewardData().end()) {
        return false;
    }
    // UpdateRewardsData modifies the slots it is called on, so it gets a copy, which replaces the
    // saved slots only when it reports a change.
    MegaPromotionsRewardsData slots = saved->second;
    if (!slots.UpdateRewardsData(config->second, common::ServerTime::CurrentUtc())) {
        return false;
    }
    promotions_->ReadWrite().ActiveMegaPromotionsRewardData.insert_or_assign(megaPromotionId,
                                                                             std::move(slots));
    rewardsUpdated_.OnNext(megaPromotionId);
    SaveUnlessReloading();
    return true;
}

void MegaPromotionsController::SaveUnlessReloading() {
    // A source that was not supplied counts as not reloading, so the save is requested.
    if (!sources_.IsReloading || !sources_.IsReloading()) {
        promotions_->RequestSave();
    }
}

void MegaPromotionsController::ClaimBonusReward(const std::string& megaPromotionId,
                                                std::int32_t bonusRewardIndex) {
    // Negative indexes are refused before the cast to std::size_t below, which would turn -1 into
    // a huge value.
    if (promotions_ == nullptr || bonusRewardIndex < 0) {
        return;
    }
    if (!promotions_->ReadOnly().ActiveMegaPromotionsRewardData().contains(megaPromotionId)) {
        return;
    }
    auto& data = promotions_->ReadWrite();
    const auto config = Configs().MegaPromotionBonusRewards.find(megaPromotionId);
    const auto slots = data.ActiveMegaPromotionsRewardData.find(megaPromotionId);
    const auto index = static_cast<std::size_t>(bonusRewardIndex);
    if (!data.ActiveMegaPromotions.contains(megaPromotionId) ||
        config == Configs().MegaPromotionBonusRewards.end() ||
        slots == data.ActiveMegaPromotionsRewardData.end() || index >= slots->second.size()) {
        return;
    }
    if (slots->second[index].State != MegaPromotionRewardState::Open) {
        Logger::Warning("MegaPromotion> Bonus reward {} of {} is not open and cannot be claimed",
                        bonusRewardIndex, megaPromotionId);
        return;
    }
    // The slots can outnumber the config's rewards after a reload. With four saved slots and three
    // configured rewards, index 3 passes the slot check above and is stopped here, before
    // `config->second[index]` is read out of range.
    if (!Configs().MegaPromotions.contains(megaPromotionId) || index >= config->second.size()) {
        Logger::Error("MegaPromotion> Something wrong. Cannot find reward for {} with index {}",
                      megaPromotionId, bonusRewardIndex);
        return;
    }
    // The timer first, so that a claim leaving one reward Open starts the next timer from now.
    slots->second.TryStartTimerLoop(config->second, common::ServerTime::CurrentUtc());
    // Copied before the event: a subscriber may change the config or the record.
    BonusRewardEvent event{megaPromotionId, bonusRewardIndex, config->second[index]};
    // Set before the event is raised, so a subscriber that claims the same index again finds the
    // slot no longer Open and cannot collect the reward twice.
    slots->second[index].State = MegaPromotionRewardState::Claimed;
    bonusClaimed_.OnNext(event);
    // The check raises the update and requests the save itself when it moves the line on. Doing
    // both here only on false avoids announcing the same claim twice.
    if (!CheckMegaPromotionBonusRewards(megaPromotionId)) {
        rewardsUpdated_.OnNext(megaPromotionId);
        SaveUnlessReloading();
    }
}

// Ignores which promotion closed and tests every active group against the record instead. A group
// that stays fully bought is handled again on each later closing, which is harmless because
// OpenAll leaves Claimed slots alone.
void MegaPromotionsController::OnPromotionClose() {
    std::vector<std::string> bought;
    for (const auto& [id, entry] : promotions_->ReadOnly().ActiveMegaPromotions()) {
        // The group's config is enough here; the bonus rewards are opened whatever their config.
        if (IsFullyBought(id, true)) {
            bought.push_back(id);
        }
    }
    for (const std::string& id : bought) {
        auto& data = promotions_->ReadWrite();
        const auto slots = data.ActiveMegaPromotionsRewardData.find(id);
        if (slots != data.ActiveMegaPromotionsRewardData.end()) {
            slots->second.OpenAll();
        }
        if (!CheckMegaPromotionBonusRewards(id)) {
            rewardsUpdated_.OnNext(id);
        }
        // Requested directly, so unlike the saves made through SaveUnlessReloading it also happens
        // during a reload.
        promotions_->RequestSave();
    }
}

// Claims the Open slots of several mega promotions and reports them in a single event. The ids
// must still be active, because the check at the end returns early for entries that have been
// closed.
void MegaPromotionsController::ClaimAll(const std::vector<std::string>& megaPromotionIds) {
    if (megaPromotionIds.empty()) {
        return;
    }
    std::vector<BonusRewardEvent> claimed;
    auto& data = promotions_->ReadWrite();
    for (const std::string& id : megaPromotionIds) {
        const auto slots = data.ActiveMegaPromotionsRewardData.find(id);
        if (slots == data.ActiveMegaPromotionsRewardData.end()) {
            continue;
        }
        const auto config = Configs().MegaPromotionBonusRewards.find(id);
        for (std::size_t index = 0; index < slots->second.size(); ++index) {
            MegaPromotionRewardData& slot = slots->second[index];
            if (slot.State != MegaPromotionRewardState::Open) {
                continue;
            }
            slot.State = MegaPromotionRewardState::Claimed;
            if (config != Configs().MegaPromotionBonusRewards.end() && index < config->second.size()) {
                claimed.push_back(
                    BonusRewardEvent{id, static_cast<std::int32_t>(index), config->second[index]});
            }
        }
    }
    // Raised after every slot has been marked, so subscribers see the finished record. The list
    // holds copies of the rewards and does not depend on the config staying loaded.
    allBonusClaimed_.OnNext(claimed);
    for (const std::string& id : megaPromotionIds) {
        if (!CheckMegaPromotionBonusRewards(id)) {
            rewardsUpdated_.OnNext(id);
        }
    }
    promotions_->RequestSave();
}

// Moves an id from the active maps to the closed one. The argument must not refer to a key inside
// the maps erased here, or it would dangle halfway through; the callers pass strings from their
// own vectors.
void MegaPromotionsController::ClosePromotion(const std::string& megaPromotionId, CloseReasonType reason) {
    Logger::Log("Promotion closed. Id: {}; Reason: {}", megaPromotionId, config::EnumName::Of(reason));
    auto& data = promotions_->ReadWrite();
    data.ActiveMegaPromotions.erase(megaPromotionId);
    data.ActiveMegaPromotionsRewardData.erase(megaPromotionId);
    data.ClosedMegaPromotions.insert_or_assign(
        megaPromotionId, ClosedPromotionData(megaPromotionId, reason,
                                             sources_.CurrentBalanceVersion ? sources_.CurrentBalanceVersion()
                                                                            : std::string()));
    promotions_->RequestSave();
    // Both notifications come after the record is complete, so whoever reacts finds the id closed
    // and no longer active.
    segmentation_->OnPromotionClose(megaPromotionId);
    closed_.OnNext(megaPromotionId);
}

}  // namespace tobrins::promotions
