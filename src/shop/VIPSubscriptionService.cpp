/*
 * Runs a subscription as a small state machine over one saved record, whose purchase time plus
 * duration is the end of the current period. Initialize must come first: it loads the plans,
 * settles the saved state and then subscribes to the ticker, the payment stream and the renewal
 * stream. A payment flows from TryBuySubscription through the pending ids in the record to
 * OnPurchased and Activate. Afterwards Tick drives everything: while active it looks for the end
 * of the period and extends or stops, and while inactive it looks now and then for a plan to
 * reinstate. Other parts of the game follow along through the subjects that these steps publish
 * on.
 */
#include "shop/VIPSubscriptionService.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>
#include <utility>

#include "ads/INoAdsService.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/IAnalytics.h"
#include "common/IInternetReachability.h"
#include "common/ProductType.h"
#include "common/ServerTime.h"
#include "config/UniversalRewardType.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "platform/log/Logger.h"
#include "promotions/IPromotionParametersConfigProvider.h"
#include "promotions/PromotionSegmentationController.h"
#include "promotions/PromotionsController.h"
#include "promotions/SegmentationQueryResult.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "shop/SubscriptionInitializeBuyResult.h"
#include "shop/SubscriptionPurchaseProcessor.h"

namespace tobrins::shop {

namespace {

using platform::log::Logger;
using platform::sdk::StoreFlag;

// Goes with both the activation and the renewal of daily rewards, so the two calls name the same
// source.
constexpr const char* kDailySource = "vip";

std::string FlagName(StoreFlag flag) {
    switch (flag) {
        case StoreFlag::True:
            return "True";
        case StoreFlag::False:
            return "False";
        case StoreFlag::Unsupported:
            return "Unsupported";
    }
    // The switch has no default, so a value that is none of the enumerators ends up here and reads
    // as Unsupported.
    return "Unsupported";
}

// The store's date as the invariant culture's general date and time: MM/dd/yyyy HH:mm:ss (UTC).
std::string DateText(const std::optional<std::int64_t>& unixSeconds) {
    if (!unixSeconds) {
        return {};
    }
    // Flooring to whole days, rather than truncating, keeps the time of day non-negative even for
    // dates before 1970. For example, 90061 seconds is day 1 with 3661 seconds left over, which
    // gives 01/02/1970 01:01:01. A missing date has already returned an empty text.
    const std::chrono::sys_seconds at{std::chrono::seconds(*unixSeconds)};
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{at - day};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// Makes a missing id and an empty id the same thing. The record is cleared by writing empty
// strings, so callers test for emptiness and not for presence. The result is a copy, which stays
// valid when the record is overwritten.
std::string OrEmpty(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

}  // namespace

VIPSubscriptionService::VIPSubscriptionService() : VIPSubscriptionService(Services{}) {}

VIPSubscriptionService::VIPSubscriptionService(Services services) : services_(std::move(services)) {}

// The subscribed callbacks capture this, so they must be gone before the members are destroyed.
// The qualified call makes plain that this class's Dispose runs, since virtual dispatch doesn't
// reach a derived class from a destructor.
VIPSubscriptionService::~VIPSubscriptionService() {
    VIPSubscriptionService::Dispose();
}

void VIPSubscriptionService::Initialize(promotions::PromotionsController& promotionsController) {
    if (!IsWired()) {
        Logger::Warning("VIP> the subscription service has no store layer in this scene; nobody subscribes");
        return;
    }
    // Drops the subscriptions of an earlier Initialize. Without this a second call would leave two
    // tick handlers, and the remaining time would fall by two each second.
    Dispose();
    secondsCounted_ = 0;
    DrawThreshold();

    vipPromotion_.reset();
    contents_.clear();
    if (services_.PromotionParameters != nullptr) {
        for (const auto& [id, parameters] : services_.PromotionParameters->PromotionParameters()) {
            // The first subscription promotion found wins; later ones are ignored.
            if (parameters.IsSubscription()) {
                vipPromotion_ = parameters;
                break;
            }
        }
    }
    if (vipPromotion_ && services_.Segmentation != nullptr) {
        promotions::SegmentationQueryResult result;
        services_.Segmentation->QueryContent(vipPromotion_->Id, result);
        for (const promotions::PromotionContentConfigList& content : result.ContentConfigs) {
            // FindContent searches what has been collected so far, so a content id that the query
            // returns twice is kept once, at its first position.
            if (FindContent(content.ContentId) == nullptr) {
                contents_.push_back(content);
            }
        }
    }
    // Has to be set, and the contents loaded, before the state is settled below:
    // UpdateSubscriptionState looks the plan up in contents_ and may stop it, which resumes the
    // promotion through this pointer.
    promotionsController_ = &promotionsController;

    // The bought promotion id marks whether the record holds a plan. Without one a leftover active
    // flag is cleared; with one, time that passed while the game was closed is accounted for at
    // once instead of at the first tick.
    if (OrEmpty(services_.Record->ReadOnly().BoughtPurchaseInfo().PromotionId).empty()) {
        SetSubscriptionActive(false);
    } else {
        UpdateTimeRemaining();
        UpdateSubscriptionState();
    }

    disposables_.Add(services_.SecondPassed.Subscribe([this](platform::reactive::Unit) { Tick(); }));
    disposables_.Add(services_.Processor->PurchasedStream().Subscribe(
        [this](const PurchaseInfo& info) { OnPurchased(info); }));
    disposables_.Add(services_.Processor->AutoRenewSuccessStream().Subscribe(
        [this](const std::string& storeId) { OnAutoRenewSuccess(storeId); }));
    if (services_.ApplicationPause != nullptr) {
        // The countdown drops by one per tick, so seconds without a tick would be missing from it.
        // On resume it is worked out again from server time. The end of the period needs no such
        // step, because Tick compares against server time anyway.
        pauseToken_ = services_.ApplicationPause->Add([this](bool paused) {
            if (!paused && IsSubscriptionActive()) {
                UpdateTimeRemaining();
            }
        });
    }
}

// May be called repeatedly: resetting the token makes a second call skip Remove. The saved record
// is left alone, so the subscription carries on at the next Initialize.
void VIPSubscriptionService::Dispose() {
    disposables_.Clear();
    if (services_.ApplicationPause != nullptr && pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        services_.ApplicationPause->Remove(pauseToken_);
    }
    pauseToken_ = platform::reactive::Event<bool>::kNoToken;
}

bool VIPSubscriptionService::IsSubscriptionActive() const {
    return services_.Record != nullptr && services_.Record->ReadOnly().IsActive();
}

// An unchanged value returns early, which lets UpdateSubscriptionState call this every second
// without saving or publishing. On a change the record is written before the event goes out, so a
// subscriber that asks IsSubscriptionActive gets the new value.
void VIPSubscriptionService::SetSubscriptionActive(bool value) {
    if (services_.Record == nullptr || services_.Record->ReadOnly().IsActive() == value) {
        return;
    }
    services_.Record->ReadWrite().SetIsActive(value);
    services_.Record->RequestSave();
    stateChange_.OnNext(value);
}

const userdata::VIPSubscriptionData::ReadOnly* VIPSubscriptionService::SubscriptionData() const {
    return services_.Record != nullptr ? &services_.Record->ReadOnly() : nullptr;
}

// The pointer refers into contents_ and stays valid until Initialize rebuilds that vector, so it
// must not be kept beyond the current operation. Null means that no loaded plan has the id.
const promotions::PromotionContentConfigList* VIPSubscriptionService::FindContent(
    const std::string& contentId) const {
    const auto found = std::find_if(contents_.begin(), contents_.end(), [&contentId](const auto& content) {
        return content.ContentId == contentId;
    });
    return found != contents_.end() ? &*found : nullptr;
}

std::int64_t VIPSubscriptionService::PeriodOf(const promotions::PromotionContentConfigList& content) const {
    const auto line = std::find_if(content.Content.begin(), content.Content.end(), [](const auto& reward) {
        return reward.RewardType == config::UniversalRewardType::TemporaryNoAds;
    });
    if (line == content.Content.end()) {
        Logger::Error("Failed to get the duration of the VIP subscription! ContentId: {}", content.ContentId);
        return 0;
    }
    const std::string amount = OrEmpty(line->Amount);
    std::int64_t period = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), period);
    // The whole text must be a number: "86400" gives 86400, while "86400s", " 86400" and a number
    // too large for 64 bits all give 0. A negative amount does parse and is returned as it is, so
    // callers test for <= 0 and not for 0 alone.
    if (amount.empty() || error != std::errc() || end != amount.data() + amount.size()) {
        Logger::Error("Reward with TemporaryNoAds no has integer amount! ContentId: {}", content.ContentId);
        return 0;
    }
    if (period <= 0) {
        Logger::Error("VIP> the period of content {} is {} seconds; it is never renewed", content.ContentId,
                      period);
    }
    return period;
}

std::string VIPSubscriptionService::VipPromotionId() const {
    return vipPromotion_ ? vipPromotion_->Id : std::string();
}

void VIPSubscriptionService::TryBuySubscription(const std::string& promotionId,
                                                const std::string& contentId) {
    if (!IsWired()) {
        return;
    }
    const promotions::PromotionContentConfigList* content = FindContent(contentId);
    if (content == nullptr) {
        Logger::Error("Vip content id: {} Not Found", contentId);
        return;
    }
    // The promotion and content ids identify the plan within the game, while OfferId is the id
    // under which the store knows it.
    const SubscriptionInitializeBuyResult result = services_.Processor->TryBuy(
        promotionId, contentId, content->OfferId, common::ProductType::VipSubscription);
    const auto showPending = [this] {
        if (services_.ShowInfoPopup) {
            services_.ShowInfoPopup("PaymentPendingPopup_Text", "PaymentPendingPopup_Label");
        }
    };
    switch (result) {
        case SubscriptionInitializeBuyResult::Success:
            // Success means that the purchase has started, not that it is paid. Both ids are kept
            // in the record because the payment arrives later on PurchasedStream, where
            // OnPurchased compares against them.
            services_.Record->ReadWrite().PendingPurchaseInfo = {promotionId, contentId};
            services_.Record->RequestSave();
            return;
        case SubscriptionInitializeBuyResult::FailedCauseAlreadyBoughtOrInProgress:
            // The store may be running the plan while this record has lost it. In that case the
            // plan is reinstated and the player sees no pending popup; otherwise the purchase is
            // reported as still under way.
            if (TryActivateSpecificCase(promotionId, *content, "TryBuyAgain")) {
                return;
            }
            SendDiagnostic("SubscriptionAlreadyBoughtOrInProgress", content->OfferId);
            showPending();
            return;
        case SubscriptionInitializeBuyResult::FailedCauseAnotherPlanAlreadyBoughtOrInProgress:
            SendDiagnostic("AnotherPlanAlreadyBoughtOrInProgress", content->OfferId);
            showPending();
            return;
        case SubscriptionInitializeBuyResult::None:
            break;
    }
    Logger::Error("<-- TryBuySubscription Error: {}", ToString(result));
}

void VIPSubscriptionService::OnPurchased(const PurchaseInfo& info) {
    // The ids are copied out because Activate clears the pending info while it is still using
    // them. The promotion id is taken from the pending info, and the payment is matched by content
    // id alone; a mismatch changes nothing.
    const auto& pending = services_.Record->ReadOnly().PendingPurchaseInfo();
    const std::string pendingPromotionId = OrEmpty(pending.PromotionId);
    const std::string pendingContentId = OrEmpty(pending.ContentId);
    if (pendingContentId != info.ContentId) {
        Logger::Error("PurchaseStreamObserver content id's not match pendingContentId: {} purchaseId: {}",
                      pendingContentId, info.ContentId);
        return;
    }
    Activate(pendingPromotionId, pendingContentId);
}

void VIPSubscriptionService::Activate(const std::string& promotionId, const std::string& contentId) {
    const promotions::PromotionContentConfigList* content = FindContent(contentId);
    if (content == nullptr) {
        Logger::Error("Error: ActivateSubscription content with id not found: {}", contentId);
        return;
    }
    const std::int64_t period = PeriodOf(*content);
    // The record is filled completely before SetSubscriptionActive publishes, so subscribers find
    // the new period and ids in place. The period starts at the server time of this call. Clearing
    // the pending ids means that the same payment delivered again no longer matches in
    // OnPurchased.
    auto& record = services_.Record->ReadWrite();
    record.IsPurchased = true;
    record.Duration = period;
    record.PurchaseTime = common::ServerTime::CurrentUtc();
    record.BoughtPurchaseInfo = {promotionId, contentId};
    record.PendingPurchaseInfo = {std::string(), std::string()};
    services_.Record->RequestSave();
    UpdateTimeRemaining();
    AddTemporaryNoAds(period);
    SetSubscriptionActive(true);
    noAdsRewardPopup_.OnNext();
    std::vector<std::string> dailyIds;
    if (services_.DailyRewards != nullptr && content->TryGetDailyId(dailyIds)) {
        for (const std::string& id : dailyIds) {
            services_.DailyRewards->ActivateDailyReward(id, kDailySource, true);
        }
    }
    if (promotionsController_ != nullptr) {
        promotionsController_->SetPromotionBought(promotionId);
    }
}

// Recomputes the countdown from the record. With a purchase at 1000 and a duration of 100, a
// server time of 1030 leaves 70 seconds, and 1200 would give -100, which is shown as 0. Call it
// after changing either value.
void VIPSubscriptionService::UpdateTimeRemaining() {
    const auto& record = services_.Record->ReadOnly();
    const std::int64_t remaining =
        record.PurchaseTime() + record.Duration() - common::ServerTime::CurrentUtc();
    timeRemaining_.UpdateData(record.Duration(), std::max<std::int64_t>(remaining, 0));
}

// The decrement only moves the displayed countdown; whether the period is over is decided from
// server time in UpdateSubscriptionState. While inactive, ticks are counted until they exceed the
// threshold, so a threshold of 10 runs the background check on the 11th tick.
void VIPSubscriptionService::Tick() {
    if (IsSubscriptionActive()) {
        timeRemaining_.TimeRemainingUpdate(1);
        UpdateSubscriptionState();
        return;
    }
    if (++secondsCounted_ > threshold_) {
        BackgroundCheck();
        DrawThreshold();
    }
}

void VIPSubscriptionService::DrawThreshold() {
    secondsCounted_ = 0;
    threshold_ = services_.RandomRange ? services_.RandomRange(MinCheckTime, MaxCheckTime) : MinCheckTime;
    // MaxCheckTime is exclusive, so the threshold lies between 10 and 14 ticks. The clamp holds a
    // generator that strays outside its range to the same limits, and without a generator the
    // minimum is used.
    threshold_ = std::clamp(threshold_, MinCheckTime, MaxCheckTime - 1);
}

void VIPSubscriptionService::UpdateSubscriptionState() {
    const auto& record = services_.Record->ReadOnly();
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // The end is exclusive: with a purchase at 1000 and a duration of 100, second 1099 is still
    // paid for and 1100 is not.
    if (now - record.PurchaseTime() < record.Duration()) {
        SetSubscriptionActive(true);
        return;
    }
    const bool reachable = services_.Connection == nullptr || services_.Connection->IsInternetReachable();
    // Without a network or an initialized store there is no answer to act on, so the state stays
    // as it was. An active plan therefore remains active past its end, and the question is asked
    // again at the next tick. A service without a Connection counts as online.
    if (!reachable || !services_.Processor->IsStoreInitialized()) {
        return;
    }
    const std::string promotionId = OrEmpty(record.BoughtPurchaseInfo().PromotionId);
    const std::string contentId = OrEmpty(record.BoughtPurchaseInfo().ContentId);
    if (contentId.empty()) {
        SendDiagnostic("UpdateSubscriptionState ContentId Is Empty, promoId: " + promotionId);
        SetSubscriptionActive(false);
        return;
    }
    const promotions::PromotionContentConfigList* content = FindContent(contentId);
    // Without the content there is no store id to ask about, so nothing changes.
    if (content == nullptr) {
        return;
    }
    if (PeriodOf(*content) <= 0) {
        // Renewing a period of no length would renew it every second.
        StopSubscription();
        return;
    }
    platform::sdk::SubscriptionInfo info;
    if (!services_.Processor->TryGetSubscriptionInfo(content->OfferId, info)) {
        SendDiagnostic("UpdateSubscriptionState Can't get subscription info", content->OfferId);
        StopSubscription();
        return;
    }
    // All three flags must agree. Unsupported is neither True nor False, so a store that can't
    // report one of them leads to the stop below and not to a renewal.
    if (info.IsAutoRenewing == StoreFlag::True && info.IsSubscribed == StoreFlag::True &&
        info.IsCancelled == StoreFlag::False) {
        const std::int64_t periods = CalculateAutoRenewalPeriods(contentId);
        const std::string storeId = content->OfferId;
        // Subscribers are told before Extend runs, so they still see the old period in the record.
        // Extend doesn't depend on the events having been sent.
        TriggerAutoRenewed(promotionId, contentId, storeId, periods);
        Extend(contentId, periods);
        return;
    }
    // Published before StopSubscription, while the record still names the plan. The date text is
    // empty when the store gives no cancel date.
    canceled_.OnNext({promotionId, contentId, DateText(info.CancelDate)});
    StopSubscription();
}

std::int64_t VIPSubscriptionService::CalculateAutoRenewalPeriods(const std::string& contentId) const {
    const promotions::PromotionContentConfigList* content = FindContent(contentId);
    if (content == nullptr) {
        Logger::Error("CalculateAutoRenewalPeriods Can not find duration for content: {}", contentId);
        return 1;
    }
    const std::int64_t period = PeriodOf(*content);
    if (period <= 0) {
        return 1;
    }
    const std::int64_t elapsed =
        common::ServerTime::CurrentUtc() - services_.Record->ReadOnly().PurchaseTime();
    // Counts the whole periods since the recorded purchase, so several renewals that passed while
    // the game was closed are caught up in one go. With a purchase at 1000, a period of 100 and a
    // server time of 1350, 350 / 100 gives 3. The minimum of 1 ensures that a renewal always moves
    // the record forward.
    return std::max<std::int64_t>(elapsed / period, 1);
}

void VIPSubscriptionService::Extend(const std::string& contentId, std::int64_t periods) {
    const promotions::PromotionContentConfigList* content = FindContent(contentId);
    if (content == nullptr) {
        return;
    }
    const std::int64_t period = PeriodOf(*content);
    if (period <= 0) {
        StopSubscription();
        return;
    }
    auto& record = services_.Record->ReadWrite();
    record.IsPurchased = true;
    record.Duration = period;
    // Moves the start by whole periods instead of setting it to now, which keeps the original
    // rhythm. Continuing the example of 3 periods of 100 from 1000, the start becomes 1300 and the
    // end 1400.
    record.PurchaseTime += periods * period;
    services_.Record->RequestSave();
    UpdateTimeRemaining();
    const std::int64_t end = record.PurchaseTime + record.Duration;
    // Grants what is left of the current period and not its full length: at 1350 with an end of
    // 1400 that is 50 seconds.
    AddTemporaryNoAds(end - common::ServerTime::CurrentUtc());
    RenewDailyRewards(*content, end);
    SetSubscriptionActive(true);
}

void VIPSubscriptionService::StopSubscription() {
    // Must precede the direct write of IsActive below. SetSubscriptionActive publishes only when
    // the value differs, so clearing the flag first would swallow the state change.
    SetSubscriptionActive(false);
    auto& record = services_.Record->ReadWrite();
    // Copied before the bought ids are cleared, because the promotion is resumed with it
    // afterwards. An empty id means there was no plan to offer again.
    const std::string promotionId = OrEmpty(record.BoughtPurchaseInfo.PromotionId);
    record.BoughtPurchaseInfo = {std::string(), std::string()};
    record.IsActive = false;
    record.IsPurchased = false;
    services_.Record->RequestSave();
    if (promotionsController_ != nullptr && !promotionId.empty()) {
        promotionsController_->ResumePromotion(promotionId);
    }
}

void VIPSubscriptionService::BackgroundCheck() {
    if (!vipPromotion_ || contents_.empty()) {
        return;
    }
    if (promotionsController_ != nullptr) {
        // Happens at every check with a loaded plan, whether or not one is reinstated afterwards.
        promotionsController_->TryRemovePromotionFromClosed(vipPromotion_->Id);
    }
    for (const promotions::PromotionContentConfigList& content : contents_) {
        // The purchase history is asked first, so plans never paid for are skipped without
        // querying the store's subscription info. The loop ends at the first reinstated plan
        // because the record holds one plan at a time.
        if (services_.Processor->HasTheProductBeenPurchasedPreviously(content.OfferId) &&
            TryActivateSpecificCase(vipPromotion_->Id, content, "BackgroundActivation")) {
            return;
        }
    }
}

bool VIPSubscriptionService::TryActivateSpecificCase(const std::string& promotionId,
                                                     const promotions::PromotionContentConfigList& content,
                                                     const std::string& source) {
    const std::string& storeId = content.OfferId;
    platform::sdk::SubscriptionInfo info;
    if (!services_.Processor->TryGetSubscriptionInfo(storeId, info)) {
        return false;
    }
    // Reinstates only a plan that the store reports as subscribed, renewing and not cancelled,
    // that has a paid-out transaction, and that is absent from the purchase cache. Unsupported in
    // any of the flags rules it out.
    if (info.IsSubscribed != StoreFlag::True || info.IsCancelled != StoreFlag::False ||
        info.IsAutoRenewing != StoreFlag::True ||
        services_.Processor->IsSubscriptionExistsInPurchaseCache(storeId) ||
        !services_.Processor->HasTheProductBeenPurchasedPreviously(storeId)) {
        return false;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // The missing date is tested first, since the later tests dereference it. The expiry must lie
    // after now and at most 396 days (34214400 seconds) ahead; exactly that distance is still
    // accepted.
    if (!info.ExpireDate || *info.ExpireDate <= now || *info.ExpireDate - now > MaxStorePeriodSeconds) {
        Logger::Warning("VIP> the store runs {} with an expiry date of {} (now {}); not reinstated", storeId,
                        info.ExpireDate.value_or(0), now);
        return false;
    }
    const std::int64_t end = *info.ExpireDate;
    auto& record = services_.Record->ReadWrite();
    record.IsPurchased = true;
    // The record gets what is left according to the store, not the plan's own period. With an
    // expiry at 5000 and a server time of 4200, the duration is 800 and the purchase time 4200, so
    // the record ends exactly when the store does.
    record.Duration = end - now;
    record.PurchaseTime = now;
    record.BoughtPurchaseInfo = {promotionId, content.ContentId};
    record.PendingPurchaseInfo = {std::string(), std::string()};
    services_.Record->RequestSave();
    UpdateTimeRemaining();
    AddTemporaryNoAds(end - now);
    SetSubscriptionActive(true);
    noAdsRewardPopup_.OnNext();
    RenewDailyRewards(content, end);
    if (promotionsController_ != nullptr) {
        promotionsController_->SetPromotionBought(promotionId);
    }
    SendDiagnostic("ActivateSubscriptionSpecificCase " + source, storeId);
    TriggerAutoRenewed(promotionId, content.ContentId, storeId, 1);
    return true;
}

void VIPSubscriptionService::OnAutoRenewSuccess(const std::string& storeId) {
    // A record that already holds a plan is extended by UpdateSubscriptionState when its period
    // ends, so acting here as well would start the period afresh.
    if (!OrEmpty(services_.Record->ReadOnly().BoughtPurchaseInfo().PromotionId).empty()) {
        return;
    }
    const auto found = std::find_if(contents_.begin(), contents_.end(),
                                    [&storeId](const auto& content) { return content.OfferId == storeId; });
    Activate(VipPromotionId(), found != contents_.end() ? found->ContentId : std::string());
    SendDiagnostic("AutoRenewSubscription");
}

// Needs both the store's product and the catalogue's entry; if either is missing, the error is
// logged and no event goes out. Otherwise the same info is published once per period, so a
// subscriber that counts events counts periods.
void VIPSubscriptionService::TriggerAutoRenewed(const std::string& promotionId, const std::string& contentId,
                                                const std::string& storeId, std::int64_t times) {
    platform::sdk::StoreProduct product;
    if (!services_.Processor->TryGetProductWithId(storeId, product)) {
        Logger::Error("Trigger Auto Renewed Event Product Not Found id: {}", storeId);
        return;
    }
    const IAPProduct* configured = services_.Processor->TryGetIAPProduct(storeId);
    if (configured == nullptr) {
        Logger::Error("Trigger Auto Renewed Event IAP Product Not Found id: {}", storeId);
        return;
    }
    PurchaseInfo info;
    info.BoughtProductInfo = *configured;
    info.Product = product;
    info.Processor = ToString(PruvoPurchaseProcessorName::Subscription);
    info.Id = promotionId;
    info.ContentId = contentId;
    info.IsRestoring = false;
    for (std::int64_t i = 0; i < times; ++i) {
        autoRenewed_.OnNext(info);
    }
}

void VIPSubscriptionService::AddTemporaryNoAds(std::int64_t seconds) {
    // Reached with 0 when a plan without a usable period is activated. Only a positive time is
    // passed on to the ads service.
    if (seconds <= 0) {
        Logger::Warning("VIP> no temporary no-ads time added for a period of {} seconds", seconds);
        return;
    }
    if (services_.NoAds != nullptr) {
        services_.NoAds->DisableAdsTemporary(seconds);
    }
}

void VIPSubscriptionService::RenewDailyRewards(const promotions::PromotionContentConfigList& content,
                                               std::int64_t end) {
    std::vector<std::string> dailyIds;
    if (services_.DailyRewards == nullptr || !content.TryGetDailyId(dailyIds)) {
        return;
    }
    for (const std::string& id : dailyIds) {
        // Takes the absolute end time in seconds, unlike AddTemporaryNoAds, which takes a length.
        services_.DailyRewards->AutoRenewedDailyReward(id, end, kDailySource);
    }
}

void VIPSubscriptionService::SendDiagnostic(const std::string& group, const std::string& storeId) {
    if (services_.Analytics == nullptr) {
        return;
    }
    analytics::AnalyticsEventInfo event("vip_diagnostic");
    event.Parameters.insert_or_assign("str_value", group);
    // Events that concern no particular product leave out the second parameter and so don't query
    // the store.
    if (!storeId.empty()) {
        event.Parameters.insert_or_assign("str_value2", DescribeStoreView(storeId));
    }
    services_.Analytics->SendEvent(event);
}

std::string VIPSubscriptionService::DescribeStoreView(const std::string& storeId) const {
    platform::sdk::SubscriptionInfo info;
    std::string text;
    if (services_.Processor->TryGetSubscriptionInfo(storeId, info)) {
        const std::string head =
            fmt::format("ProductId: {}, IsSubscribed: {}, ", storeId, FlagName(info.IsSubscribed));
        std::string canceled = fmt::format("IsCanceled: {}, ", FlagName(info.IsCancelled));
        // A date is written only when its flag is True, so a False or Unsupported flag stands
        // without one.
        if (info.IsCancelled == StoreFlag::True) {
            canceled += fmt::format("CancelDate: {}, ", DateText(info.CancelDate));
        }
        std::string expired = fmt::format("IsExpired: {}, ", FlagName(info.IsExpired));
        if (info.IsExpired == StoreFlag::True) {
            expired += fmt::format("ExpireDate: {}, ", DateText(info.ExpireDate));
        }
        text = fmt::format("{} {} {} IsAutoRenewing: {}", head, canceled, expired,
                           FlagName(info.IsAutoRenewing));
    } else {
        text = "No Subscription ProductId: " + storeId;
    }
    // The purchase cache and the history are appended in either case, so the text shows what the
    // game has recorded even when the store has no info on the product.
    return text +
           fmt::format(" IsSubscriptionExistsInPurchaseCache: {}, IsPreviouslyBought {}",
                       services_.Processor->IsSubscriptionExistsInPurchaseCache(storeId) ? "True" : "False",
                       services_.Processor->HasTheProductBeenPurchasedPreviously(storeId) ? "True" : "False");
}

#if TOBRINS_DEV_BUILD
void VIPSubscriptionService::FinishSubscription() {
    if (!IsWired()) {
        return;
    }
    auto& record = services_.Record->ReadWrite();
    // Shifts the start so that start plus duration lands 300 seconds ahead: with a duration of
    // 1000 and a server time of 5000 the start becomes 4300 and the end 5300. The active flag
    // isn't touched, so the plan then ends through the ordinary check in Tick.
    record.PurchaseTime = common::ServerTime::CurrentUtc() - record.Duration + 300;
    services_.Record->RequestSave();
    if (services_.NoAds != nullptr) {
        services_.NoAds->CancelNoAds();
    }
    if (services_.DailyRewards != nullptr) {
        services_.DailyRewards->FinishDailyRewards();
    }
    UpdateTimeRemaining();
    // Comes last so that the forced write includes the changes made above.
    if (services_.ForceSaveGlobal) {
        services_.ForceSaveGlobal();
    }
}
#endif

}  // namespace tobrins::shop
