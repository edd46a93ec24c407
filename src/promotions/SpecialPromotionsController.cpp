/*
 * Runs a special promotion from its trigger to its close. A trigger picks the first matching
 * config that has content, an active entry goes into the saved record at once, and a coroutine
 * announces it after the popups have closed. Timer and purchase move the entry to the closed
 * promotions, while the loss of its config only deletes it; both ways emit closed_. startOf_ ties
 * a waiting announcement to the start that created it. Initialize must run before any event is
 * handled, and Dispose ends both subscriptions and waits.
 */
#include "promotions/SpecialPromotionsController.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "common/ServerTime.h"
#include "common/TobrinsPlatformExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "promotions/ClosedPromotionData.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionShaftAutomateInabilityTrigger.h"
#include "promotions/SegmentationQueryResult.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::promotions {
namespace {

using platform::log::Logger;

// A case-sensitive substring search: the part "summer" is found in "eu_summer_2". An empty list
// matches nothing, so IsFitByCampaign tests for empty lists itself.
bool ContainsAnyOf(const std::string& text, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const std::string& part) { return text.find(part) != std::string::npos; });
}

}  // namespace

SpecialPromotionsController::SpecialPromotionsController(const PromotionModeConfigs& configs,
                                                         userdata::IUserDataProxy<PromotionsData>& promotions,
                                                         PromotionSegmentationController& segmentation,
                                                         userdata::IStatisticsDataProvider& statistics,
                                                         Sources sources)
    // The special promotions match the source campaign themselves (IsFitByCampaign).
    : BasePromotionController([](const std::vector<std::string>&) { return false; }, configs),
      promotions_(promotions),
      segmentation_(segmentation),
      statistics_(statistics),
      sources_(std::move(sources)) {}

// The subscribed handlers and the waiting coroutines use this object, so they have to be gone
// before its members are.
SpecialPromotionsController::~SpecialPromotionsController() {
    Dispose();
}

void SpecialPromotionsController::Initialize() {
    // Runs before the subscriptions, so the timer and level handlers start on a record whose
    // entries have a config. Its closed_ events reach only those who subscribed before Initialize.
    DropPromotionsWithoutConfig();
    disposables_.Add(
        sources_.Triggers.Subscribe([this](const PromotionTriggerPair& pair) { OnTrigger(pair); }));
    disposables_.Add(sources_.SecondPassed.Subscribe([this] { CheckActivatedPromotionsTimer(); }));
    disposables_.Add(sources_.NewLevelShowed.Subscribe([this] { OnLevelEntered(); }));
    disposables_.Add(sources_.LevelManagerInitialized.Subscribe([this] { OnLevelEntered(); }));
    disposables_.Add(
        sources_.AfterBalanceVersionChanged.Subscribe([this] { DropPromotionsWithoutConfig(); }));
}

void SpecialPromotionsController::Dispose() {
    // Subscriptions go first, so no trigger can add an announcement after the list is cleared.
    disposables_.Clear();
    // Withdraws the announcements still waiting for the popups.
    announcements_.clear();
}

void SpecialPromotionsController::OnTrigger(const PromotionTriggerPair& pair) {
    const auto& [type, trigger] = pair;
    if (trigger == nullptr) {
        return;
    }
    try {
        const auto& record = promotions_.ReadOnly();
        const PromotionParametersConfig* chosen = nullptr;
        // The first config in map order that passes every test wins, so the order of the configs
        // is their priority. A config without content does not block the ones after it. Lookups
        // here use the map key while the entry is stored under the config's Id, so the two must
        // agree.
        for (const auto& [id, config] : Configs().SpecialPromotionParameters()) {
            if (!common::TobrinsPlatformExtensions::IsCurrentPlatform(config.Platform) ||
                config.Trigger != type || !trigger->IsTriggered(config) || !IsFitByCampaign(config) ||
                !record.SpecialPromotionNotInUserData(id)) {
                continue;
            }
            SegmentationQueryResult query;
            if (segmentation_.QueryContent(id, query)) {
                chosen = &config;
                break;
            }
        }
        if (chosen == nullptr) {
            return;
        }
        std::optional<PromotionContentConfigList> content;
        // A failure here ends the handling of this trigger; later configs are not tried, unlike in
        // the loop above.
        if (!segmentation_.TryGetContentOrIssue(chosen->Id, content) || !content.has_value()) {
            return;
        }

        auto& data = promotions_.ReadWrite();
        ActiveSpecialPromotionData entry;
        entry.Id = chosen->Id;
        entry.StartPromotionTimestamp = common::ServerTime::CurrentUtc();
        entry.EndPromotionTimestamp = chosen->EndPromotionTimestamp();
        entry.Version = sources_.CurrentBalanceVersion();
        // OnLevelEntered increments before it tests, so the first level entered after the start
        // counts as 1.
        entry.CountEnteringOnLevelWithThisPromo = 0;
        data.ActiveSpecialPromotions.insert_or_assign(chosen->Id, std::move(entry));
        if (content->HasRequiredSpecificCard()) {
            // Only this trigger type carries a card id. With another type the cast gives null and
            // no card is stored for the promotion.
            if (const auto* inability =
                    dynamic_cast<const PromotionShaftAutomateInabilityTrigger*>(trigger.get())) {
                data.AutoPromoData.RequiredSpecificCardData.insert_or_assign(chosen->Id,
                                                                             inability->RequiredCardId);
            }
        }
        // Saved before the wait, so that a start is never lost to a quit while popups are open.
        promotions_.RequestSave();
        // The number must be registered before the coroutine is created, because the coroutine may
        // run to its check within that call and would otherwise find no start to match.
        const std::uint64_t start = ++nextStart_;
        startOf_.insert_or_assign(chosen->Id, start);

        ForgetFinishedAnnouncements();
        auto announcement = AnnounceWhenPopupsClosed(chosen->Id, content->ContentId, start,
                                                     config::EnumName::Of(type), trigger->ToString());
        // Only a task still waiting needs an owner here. Finished ones are removed at the next
        // start, which keeps the list from growing.
        if (!announcement.IsCompleted()) {
            announcements_.push_back(std::move(announcement));
        }
    } catch (const std::exception& error) {
        Logger::Exception(error, "Promotions> Unhandled failure of a special promotion's start check");
    }
}

// The texts are taken by value so that the coroutine frame owns them; references could dangle by
// the time the wait is over.
platform::task::Task<> SpecialPromotionsController::AnnounceWhenPopupsClosed(std::string promotionId,
                                                                             std::string contentId,
                                                                             std::uint64_t start,
                                                                             std::string triggerType,
                                                                             std::string triggerValue) {
    if (sources_.AwaitAllPopupsClose) {
        co_await sources_.AwaitAllPopupsClose();
    }
    // Closed (or dropped with its config) while the popups were open: nothing is left to announce.
    const auto run = startOf_.find(promotionId);
    // The id alone is not enough. If start 1 is waiting while the promotion closes and begins
    // again as start 2, the first coroutine finds 2 in startOf_ and leaves, and only the second
    // announces.
    if (run == startOf_.end() || run->second != start ||
        !promotions_.ReadOnly().ActiveSpecialPromotions().contains(promotionId)) {
        Logger::Log("Promotions> Special promotion {} ended before it could be announced", promotionId);
        co_return;
    }
    activated_.OnNext({promotionId, contentId});
    promotions_.RequestSave();
    Logger::Log("Promotion activated. Id: {}; Trigger: {}; Trigger Value: {}", promotionId, triggerType,
                triggerValue);
}

void SpecialPromotionsController::ForgetFinishedAnnouncements() {
    std::erase_if(announcements_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
}

std::vector<std::string> SpecialPromotionsController::CheckActivatedPromotionsTimer() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // Ids are copied first, because ClosePromotion erases from the map that this loop walks.
    std::vector<std::string> expired;
    for (const auto& [id, entry] : promotions_.ReadOnly().ActiveSpecialPromotions()) {
        if (entry.HasExpiredBy(now)) {
            expired.push_back(id);
        }
    }
    for (const std::string& id : expired) {
        ClosePromotion(id, CloseReasonType::TimerEnded);
    }
    return expired;
}

void SpecialPromotionsController::SetPromotionBought(const std::string& promotionId) {
    ClosePromotion(promotionId, CloseReasonType::Bought);
}

// The id is still used after the erase calls, so it must not be a reference to a key inside
// ActiveSpecialPromotions or startOf_.
void SpecialPromotionsController::ClosePromotion(const std::string& promotionId, CloseReasonType reason) {
    Logger::Log("Promotion closed. Id: {}; Reason: {}", promotionId, config::EnumName::Of(reason));
    auto& data = promotions_.ReadWrite();
    data.ActiveSpecialPromotions.erase(promotionId);
    data.ClosedSpecialPromotions.insert_or_assign(
        promotionId, ClosedPromotionData(promotionId, reason, sources_.CurrentBalanceVersion()));
    // Makes an announcement that is still waiting end without emitting activated_.
    startOf_.erase(promotionId);
    segmentation_.OnPromotionClose(promotionId);
    promotions_.RequestSave();
    // Emitted last, so subscribers already see the promotion moved to the closed ones.
    closed_.OnNext(promotionId);
}

// Unlike ClosePromotion, this writes no closed entry and does not notify the segmentation. The ids
// are collected first for the same reason as in the timer check.
void SpecialPromotionsController::DropPromotionsWithoutConfig() {
    const auto& configs = Configs().SpecialPromotionParameters();
    std::vector<std::string> orphans;
    for (const auto& [id, entry] : promotions_.ReadOnly().ActiveSpecialPromotions()) {
        if (!configs.contains(id)) {
            orphans.push_back(id);
        }
    }
    for (const std::string& id : orphans) {
        Logger::Warning(
            "Promotions> Promotions with id {} will be deleted from active promotions, cause has no "
            "config",
            id);
        promotions_.ReadWrite().ActiveSpecialPromotions.erase(id);
        startOf_.erase(id);
        closed_.OnNext(id);
    }
    promotions_.RequestSave();
}

void SpecialPromotionsController::OnLevelEntered() {
    auto& data = promotions_.ReadWrite();
    // Every entry is counted before any popup is chosen, since the loop below stops at its first
    // hit and would leave later entries uncounted.
    for (auto& [id, entry] : data.ActiveSpecialPromotions) {
        ++entry.CountEnteringOnLevelWithThisPromo;
    }
    promotions_.RequestSave();

    const auto& configs = Configs().SpecialPromotionParameters();
    for (const auto& [id, entry] : promotions_.ReadOnly().ActiveSpecialPromotions()) {
        const auto config = configs.find(id);
        if (config == configs.end()) {
            continue;
        }
        // A period of 0 never repeats; the count is at least 1 here.
        const std::int32_t period = config->second.CountToShowOnLevelStart;
        // A period of 3 hits at counts 3, 6 and 9. At most one popup repeats per level: with
        // periods 2 and 3 and equal counts, both are due at 6, the first in map order is shown,
        // and if that is the one with period 2, the other follows at 9. Returning also avoids
        // walking on through a map that subscribers may have changed.
        if (period != 0 && entry.CountEnteringOnLevelWithThisPromo % period == 0) {
            repeatPopup_.OnNext(id);
            return;
        }
    }
}

// Returns copies, so the result is a snapshot that later counting or closing does not alter.
std::map<std::string, ActiveSpecialPromotionData> SpecialPromotionsController::SpecialPromotionToHudView()
    const {
    std::map<std::string, ActiveSpecialPromotionData> hud;
    const auto& configs = Configs().SpecialPromotionParameters();
    for (const auto& [id, entry] : promotions_.ReadOnly().ActiveSpecialPromotions()) {
        const auto config = configs.find(id);
        if (config != configs.end() && config->second.ShowOnHud()) {
            hud.insert_or_assign(id, entry);
        }
    }
    return hud;
}

// An empty list sets no condition, and exclusion beats inclusion: campaign "summer_us" with
// "summer" included and "_us" excluded does not fit.
bool SpecialPromotionsController::IsFitByCampaign(const PromotionParametersConfig& config) const {
    const std::string& campaign = statistics_.Statistics().ReadOnly().SourceCampaign;
    if (!config.IncludedCampaigns.empty() && !ContainsAnyOf(campaign, config.IncludedCampaigns)) {
        return false;
    }
    return config.ExcludedCampaigns.empty() || !ContainsAnyOf(campaign, config.ExcludedCampaigns);
}

}  // namespace tobrins::promotions
