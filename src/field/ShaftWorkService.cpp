/*
 * Turns time into shaft fill and fill into coins. Initialize hooks the service to the streams of
 * the field, the bonuses and the passed time; without it no shaft reaches damagedShafts_, the list
 * of shafts at work from which Tick fills them. Tick and button clicks pay through
 * CollectShaftReward, while an absence or an acceleration goes through OnQuickenedSecondsPassed,
 * which either pays at once or queues an offer that OnOfflineRewardClaimed settles. After Dispose
 * neither Initialize nor Tick does anything.
 */
#include "field/ShaftWorkService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IOfflineIncomePopupController.h"
#include "balance/FormulaEngine.h"
#include "balance/IShaftInfoProvider.h"
#include "common/BigIntExtensions.h"
#include "config/ParametersConfig.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/IShaftWorkViews.h"
#include "field/ITutorialState.h"
#include "field/Shaft.h"
#include "field/ZonesService.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "platform/log/Logger.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/IReadOnlyResourceWithLevel.h"
#include "userdata/LegendaryItemsContainer.h"
#include "userdata/RareItemsContainer.h"

namespace tobrins::field {

namespace {

using platform::log::Logger;
using BigInteger = platform::numeric::BigInteger;

// A shaft this close to full (in seconds) starts its move-out animation.
constexpr float kMoveOutSeconds = 1.5F;
// The claim of the offline-income popup pays this many times the offer when doubled.
constexpr std::int32_t kDoubledClaimMultiplier = 2;

bool IsSmithy(const Shaft& shaft) {
    return shaft.Type() == common::ShaftType::Smithy;
}

// Fits a 64-bit duration into the 32 bits used by the reward queue: -5 becomes 0, and
// 3,000,000,000 becomes 2,147,483,647 instead of wrapping negative.
std::int32_t ClampToSavedSeconds(std::int64_t seconds) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

// Whole fills in `seconds` for a shaft of that fill time, counted in single precision as the
// offline income counts them.
std::int64_t WholeFills(std::int64_t seconds, float fillTime) {
    // The negated comparison also refuses a NaN fill time, so the division below never sees zero,
    // a negative or infinite value, or NaN.
    if (!(fillTime > 0.0F) || std::isinf(fillTime) || seconds <= 0) {
        return 0;
    }
    // Truncation drops the fill that was only started: 10 seconds at a fill time of 4 give 2.5,
    // hence 2 fills.
    const float fills = std::trunc(static_cast<float>(seconds) / fillTime);
    return fills > 0.0F ? static_cast<std::int64_t>(fills) : 0;
}

}  // namespace

// Holds the collaborators by reference, so each has to outlive the service. The default
// constructor leaves services_ null, which is why the public methods that need a collaborator test
// it first.
struct ShaftWorkService::Services {
    userdata::IUserDataProxy<userdata::ResourceData>& resource;
    const config::ParametersConfig& parameters;
    meta::downtime::DowntimeService& downtimeService;
    meta::downtime::TimeAccelerationService& timeAccelerationService;
    Field& field;
    IShaftWorkViews& views;
    EntityStateChanged& entityStateChanged;
    balance::IShaftInfoProvider& shaftInfo;
    balance::FormulaEngine& formulaEngine;
    ZonesService& zonesService;
    ads::IAdsDoubleIncomeService& adsDoubleIncome;
    ads::IOfflineIncomePopups& popups;
    ITutorialState& tutorialService;
    userdata::ILegendaryItemsResourceProvider& legendaryItems;
    userdata::IRareItemsResourceProvider& rareItems;
};

struct ShaftWorkService::WorkingShaft {
    std::shared_ptr<Shaft> shaft;
    // Fills per second, cached for Tick. Whatever alters the fill speed has to lead to
    // RecalculateAllRates, or the shaft keeps working at its old pace.
    float rate = 0.0F;
    platform::reactive::Disposable collectClicks;
};

ShaftWorkService::ShaftWorkService() = default;

// The brace list fills Services by position, so its order must match the order of the struct's
// members.
ShaftWorkService::ShaftWorkService(
    userdata::IUserDataProxy<userdata::ResourceData>& resource, const config::ParametersConfig& parameters,
    meta::downtime::DowntimeService& downtimeService,
    meta::downtime::TimeAccelerationService& timeAccelerationService, Field& field, IShaftWorkViews& views,
    EntityStateChanged& entityStateChanged, balance::IShaftInfoProvider& shaftInfoProvider,
    balance::FormulaEngine& formulaEngine, ZonesService& zonesService,
    ads::IAdsDoubleIncomeService& adsDoubleIncomeService, ads::IOfflineIncomePopups& popups,
    ITutorialState& tutorialService, userdata::ILegendaryItemsResourceProvider& legendaryItems,
    userdata::IRareItemsResourceProvider& rareItems)
    : services_(std::make_unique<Services>(
          Services{resource, parameters, downtimeService, timeAccelerationService, field, views,
                   entityStateChanged, shaftInfoProvider, formulaEngine, zonesService, adsDoubleIncomeService,
                   popups, tutorialService, legendaryItems, rareItems})) {
    // Runs once services_ is set, so the facts can be read as soon as they are registered.
    formulaEngine.SetVariable<balance::IShaftWorkFacts>("shaft", this);
}

// The flag falls first: a suspended OnQuickenedSecondsPassed shares ownership of it and reads it
// before any member, since the service may be gone when it resumes.
ShaftWorkService::~ShaftWorkService() {
    *alive_ = false;
    Dispose();
}

void ShaftWorkService::Initialize() {
    if (services_ == nullptr || isDisposed_) {
        return;
    }
    Services& s = *services_;
    // Both time sources share one handler, and the flag tells them apart: accelerated time is paid
    // at once, while a downtime can lead to a popup.
    disposables_.Add(s.timeAccelerationService.AccelerationStream().Subscribe(
        [this](std::int64_t seconds) { OnQuickenedSecondsPassed(seconds, false).Forget(); }));
    disposables_.Add(
        s.downtimeService.DowntimeStream().Subscribe([this](const meta::downtime::DowntimeEvent& downtime) {
            OnQuickenedSecondsPassed(downtime.DowntimeSeconds, true).Forget();
        }));
    // A shaft that is activated after it was placed enters work through this stream, because the
    // add stream below skips shafts that are not yet activated.
    disposables_.Add(
        s.entityStateChanged.EntityChangeStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            auto shaft = std::dynamic_pointer_cast<Shaft>(entity);
            if (shaft != nullptr && shaft->IsActivated()) {
                OnShaftChanged(shaft);
            }
        }));
    disposables_.Add(s.field.EntityAddStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
        auto shaft = std::dynamic_pointer_cast<Shaft>(entity);
        if (shaft != nullptr && shaft->IsActivated()) {
            OnShaftAdded(shaft);
        }
    }));
    // Needs no activation test, since OnShaftRemoved ignores a shaft that was never at work.
    disposables_.Add(s.field.EntityRemoveStream().Subscribe([this](const Field::Removal& removal) {
        if (const auto* shaft = dynamic_cast<const Shaft*>(removal.first.get())) {
            OnShaftRemoved(*shaft);
        }
    }));
    disposables_.Add(s.zonesService.TopmostZone().Subscribe([this] { RefreshAllViews(); }));
    disposables_.Add(
        s.legendaryItems.LegendaryItemsContainer().ChangedStream().Subscribe([this] { RefreshAllViews(); }));
    disposables_.Add(
        s.rareItems.RareItemsContainer().ChangedStream().Subscribe([this] { RefreshAllViews(); }));
    // Watched from Tick: the text changes when the doubled income starts or ends.
    lastIsActiveNow_ = s.adsDoubleIncome.IsActiveNow();
    SubscribeToBonusStreams();
    PayQueuedOfflineRewards();
}

void ShaftWorkService::SubscribeToBonusStreams() {
    Services& s = *services_;
    for (const userdata::IReadOnlyResourceWithLevel* card : s.resource.ReadOnly().Cards.Values()) {
        disposables_.Add(card->RedrawStream().Subscribe([this] { OnBonusChanged(); }));
    }
    for (const auto& [type, item] : s.rareItems.RareItemsContainer().Items()) {
        disposables_.Add(item.RedrawStream().Subscribe([this] { OnBonusChanged(); }));
    }
    for (const auto& [type, item] : s.legendaryItems.LegendaryItemsContainer().Items()) {
        disposables_.Add(item.RedrawStream().Subscribe([this] { OnBonusChanged(); }));
    }
}

// Queued offers are added up and paid in one go: 500 and 200 add 700 coins. The save is requested
// once both the coins and the emptied queue are in place; an empty queue requests none.
void ShaftWorkService::PayQueuedOfflineRewards() {
    auto& resource = services_->resource;
    if (resource.ReadOnly().OfflineRewardQueue.empty()) {
        return;
    }
    // An offer the player never took before the game ended is paid as it stood, not doubled.
    BigInteger total(0);
    auto& queue = resource.ReadWrite().OfflineRewardQueue;
    while (!queue.empty()) {
        total += queue.front().first;
        queue.erase(queue.begin());
    }
    AddCoins(total, false);
    resource.RequestSave();
}

// The flag is set before anything is released, so a callback set off by the teardown already sees
// a disposed service. The click subscriptions live in the entries, not in disposables_, and need
// their own loop.
void ShaftWorkService::Dispose() {
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    disposables_.Dispose();
    claimSubscription_.Dispose();
    for (WorkingShaft& working : damagedShafts_) {
        working.collectClicks.Dispose();
    }
    // The popup's Show was given this source's token, so the cancel has to come before the source
    // is disposed.
    cancellation_.Cancel();
    cancellation_.Dispose();
}

void ShaftWorkService::Tick(float deltaTime) {
    if (services_ == nullptr || isDisposed_) {
        return;
    }
    Services& s = *services_;
    const bool isActiveNow = s.adsDoubleIncome.IsActiveNow();
    if (isActiveNow != lastIsActiveNow_) {
        lastIsActiveNow_ = isActiveNow;
        for (const auto& shaft : s.field.GetAll<Shaft>()) {
            UpdateShaftIncome(*shaft);
        }
    }
    // Collecting adds coins, which can make other services add or remove shafts: walk a copy.
    const std::vector<std::pair<std::shared_ptr<Shaft>, float>> working = [this] {
        std::vector<std::pair<std::shared_ptr<Shaft>, float>> copy;
        copy.reserve(damagedShafts_.size());
        for (const WorkingShaft& entry : damagedShafts_) {
            // The copy owns its shafts, so one removed during the loop stays valid until the loop
            // ends; one added meanwhile waits for the next frame.
            copy.emplace_back(entry.shaft, entry.rate);
        }
        return copy;
    }();
    for (const auto& [shaft, rate] : working) {
        // Collecting comes before filling, so a shaft that became full in the last frame is
        // emptied and starts over here. One call pays a shaft at most once, however long the frame
        // was.
        if (shaft->IsFilled() && shaft->IsAutomated()) {
            CollectShaftReward(*shaft, false);
        }
        shaft->SetFillRatio(shaft->FillRatio() + rate * deltaTime);
        // The time left is the missing fill over the rate: at fill 0.7 and rate 0.25 it is 0.3 /
        // 0.25 = 1.2 seconds, which is within the limit. The rate test keeps a stopped shaft from
        // dividing by zero. The condition can hold for several frames, so the call repeats.
        if (rate > 0.0F && (1.0F - shaft->FillRatio()) / rate <= kMoveOutSeconds) {
            s.views.PlayMoveOutAnimation(*shaft);
        }
        UpdateButtons(*shaft);
    }
}

// Apart from the smithy, a shaft shows exactly one of the two: the button when it is full and
// manual, the bar otherwise.
void ShaftWorkService::UpdateButtons(const Shaft& shaft) {
    const auto view = services_->views.GetUiView(shaft);
    if (view == nullptr || view->IsDestroyed()) {
        return;
    }
    if (IsSmithy(shaft)) {
        view->SetCollectButtonVisible(false);
        view->SetProgressBarVisible(shaft.IsAutomated());
        return;
    }
    const bool waitsForTap = shaft.IsFilled() && !shaft.IsAutomated();
    view->SetCollectButtonVisible(waitsForTap);
    view->SetProgressBarVisible(!waitsForTap);
}

std::vector<std::shared_ptr<Shaft>> ShaftWorkService::AllShafts() const {
    if (services_ == nullptr) {
        return {};
    }
    const auto& shafts = services_->field.GetAll<Shaft>();
    return std::vector<std::shared_ptr<Shaft>>(shafts.begin(), shafts.end());
}

std::int32_t ShaftWorkService::AllShaftsCount() const {
    return services_ == nullptr ? 0 : static_cast<std::int32_t>(services_->field.GetAll<Shaft>().size());
}

std::int32_t ShaftWorkService::AutomatedShaftsCount() const {
    if (services_ == nullptr) {
        return 0;
    }
    const auto& shafts = services_->field.GetAll<Shaft>();
    return static_cast<std::int32_t>(
        std::count_if(shafts.begin(), shafts.end(), [](const auto& shaft) { return shaft->IsAutomated(); }));
}

// Unlike the two counts above, this one leaves out the smithy: four activated shafts and an
// activated smithy give 4.
std::int32_t ShaftWorkService::ActivatedShaftsCount() const {
    if (services_ == nullptr) {
        return 0;
    }
    const auto& shafts = services_->field.GetAll<Shaft>();
    return static_cast<std::int32_t>(std::count_if(shafts.begin(), shafts.end(), [](const auto& shaft) {
        return shaft->IsActivated() && !IsSmithy(*shaft);
    }));
}

// Adds one plain fill per automated shaft, whatever its fill time, so the sum is not an income per
// second and holds no doubling.
BigInteger ShaftWorkService::CalculateIncomeSumFromAutomatedShafts() const {
    BigInteger sum(0);
    if (services_ == nullptr) {
        return sum;
    }
    for (const auto& shaft : services_->field.GetAll<Shaft>()) {
        if (shaft->IsAutomated()) {
            sum += services_->shaftInfo.GetRewardFromShaft(*shaft);
        }
    }
    return sum;
}

BigInteger ShaftWorkService::CalculateAutomatedIncomeForSeconds(std::int64_t seconds) const {
    BigInteger sum(0);
    if (services_ == nullptr) {
        return sum;
    }
    for (const auto& shaft : services_->field.GetAll<Shaft>()) {
        if (!shaft->IsAutomated()) {
            continue;
        }
        const float fillTime = services_->shaftInfo.GetFillTime(*shaft);
        if (!(fillTime > 0.0F) || std::isinf(fillTime)) {
            continue;
        }
        // Fractions count here: 10 seconds at a fill time of 4 multiply the reward by 2.5, where
        // the by-cycle variant below pays 2 fills.
        const float fills = static_cast<float>(seconds) / fillTime;
        sum += common::BigIntExtensions::MultiplyBy(services_->shaftInfo.GetRewardFromShaft(*shaft), fills);
    }
    return sum;
}

BigInteger ShaftWorkService::CalculateAutomatedIncomeForSecondsByCycle(std::int64_t seconds) const {
    BigInteger sum(0);
    if (services_ == nullptr) {
        return sum;
    }
    for (const auto& shaft : services_->field.GetAll<Shaft>()) {
        if (!shaft->IsAutomated()) {
            continue;
        }
        const std::int64_t fills = WholeFills(seconds, services_->shaftInfo.GetFillTime(*shaft));
        if (fills > 0) {
            sum += BigInteger(fills) * services_->shaftInfo.GetRewardFromShaft(*shaft);
        }
    }
    return sum;
}

// Splits the period into an ads part and a plain part and counts whole fills in each. With 100
// seconds, 40 of them under the ads, a fill time of 20, a reward of 5 and a multiplier of 2, that
// is 2 * 5 * 2 + 3 * 5 = 35.
BigInteger ShaftWorkService::GetQuickenedSecondsReward(std::int64_t acceleratedSeconds) const {
    if (services_ == nullptr) {
        return BigInteger(0);
    }
    const ads::IAdsDoubleIncomeService& ads = services_->adsDoubleIncome;
    // The clamp keeps the ads part inside the period, so no second is counted twice. The inner max
    // holds the upper bound at 0 or more for a negative period, because std::clamp requires
    // ordered bounds.
    const std::int64_t adsSeconds =
        std::clamp<std::int64_t>(ads.GetAdsPassedSecondsInDowntime(acceleratedSeconds), 0,
                                 std::max<std::int64_t>(acceleratedSeconds, 0));
    return CalculateAutomatedIncomeForSecondsByCycle(adsSeconds) * BigInteger(ads.AdsIncomeMultiplier()) +
           CalculateAutomatedIncomeForSecondsByCycle(acceleratedSeconds - adsSeconds);
}

bool ShaftWorkService::IsWorking(const Shaft& shaft) const {
    return std::any_of(damagedShafts_.begin(), damagedShafts_.end(),
                       [&shaft](const WorkingShaft& working) { return working.shaft.get() == &shaft; });
}

// A result of 0 can mean a shaft that is not at work or one that is stopped; IsWorking tells the
// two apart.
float ShaftWorkService::WorkingRate(const Shaft& shaft) const {
    for (const WorkingShaft& working : damagedShafts_) {
        if (working.shaft.get() == &shaft) {
            return working.rate;
        }
    }
    return 0.0F;
}

// Does not look at the fill ratio: it pays one whole fill whatever the ratio was, so Tick and
// OnShaftChanged test IsFilled before they call it.
BigInteger ShaftWorkService::CollectShaftReward(Shaft& shaft, bool withSound) {
    if (services_ == nullptr) {
        return BigInteger(0);
    }
    Services& s = *services_;
    s.views.PlayMoveInAnimation(shaft);
    s.views.ShowIncomeEffect(shaft);
    shaft.SetFillRatio(0.0F);
    BigInteger reward =
        s.adsDoubleIncome.CalculateIncomeInCurrentTimePoint(s.shaftInfo.GetRewardFromShaft(shaft));
    AddCoins(reward, withSound);
    return reward;
}

void ShaftWorkService::AddCoins(const BigInteger& amount, bool withSound) {
    services_->resource.ReadWrite().Soft.IncrementWithRedraw(amount, withSound);
}

// Returns true only when the shaft was new to the list, which keeps its entry unique and lets
// OnShaftChanged react to the first time. The pointer must not be null.
bool ShaftWorkService::TryAddShaftToWork(const std::shared_ptr<Shaft>& shaft) {
    if (IsWorking(*shaft)) {
        return false;
    }
    // The entry starts at rate 0 and gets its real rate from the recalculation right after; at 0
    // Tick would never fill it.
    damagedShafts_.push_back(WorkingShaft{shaft, 0.0F, {}});
    RecalculateAllRates();
    Services& s = *services_;
    s.views.PlayGearsInAnimation(*shaft);
    if (const auto view = s.views.GetUiView(*shaft); view != nullptr) {
        // The click handler holds the shaft weakly, so the subscription does not prolong the
        // shaft's life.
        std::weak_ptr<Shaft> weak = shaft;
        damagedShafts_.back().collectClicks = view->CollectClicks().Subscribe([this, weak] {
            const auto clicked = weak.lock();
            if (clicked == nullptr || isDisposed_) {
                return;
            }
            const BigInteger reward = CollectShaftReward(*clicked, true);
            services_->views.SendCoinEmitters(*clicked, common::BigIntExtensions::ToReadable(reward));
        });
    }
    return true;
}

void ShaftWorkService::OnShaftAdded(const std::shared_ptr<Shaft>& shaft) {
    services_->views.EnableAnimationElements(*shaft);
    TryAddShaftToWork(shaft);
    UpdateShaftIncome(*shaft);
}

// A full shaft that has become automated is paid here without waiting for the next Tick. The last
// step acts only on the change that puts the shaft to work.
void ShaftWorkService::OnShaftChanged(const std::shared_ptr<Shaft>& shaft) {
    UpdateShaftIncome(*shaft);
    if (shaft->IsFilled() && shaft->IsAutomated()) {
        CollectShaftReward(*shaft, false);
    }
    if (TryAddShaftToWork(shaft)) {
        services_->views.PlayMoveInAnimation(*shaft);
    }
}

// Ends the click subscription before the entry goes, and does nothing for a shaft that has no
// entry.
void ShaftWorkService::OnShaftRemoved(const Shaft& shaft) {
    const auto found =
        std::find_if(damagedShafts_.begin(), damagedShafts_.end(),
                     [&shaft](const WorkingShaft& working) { return working.shaft.get() == &shaft; });
    if (found != damagedShafts_.end()) {
        found->collectClicks.Dispose();
        damagedShafts_.erase(found);
    }
}

// Renews the texts of shafts that are not at work too, then leaves the cached rates to
// OnBonusChanged.
void ShaftWorkService::RefreshAllViews() {
    for (const auto& shaft : services_->field.GetAll<Shaft>()) {
        UpdateShaftIncome(*shaft);
    }
    OnBonusChanged();
}

void ShaftWorkService::OnBonusChanged() {
    for (const WorkingShaft& working : damagedShafts_) {
        UpdateShaftIncome(*working.shaft);
    }
    RecalculateAllRates();
}

void ShaftWorkService::RecalculateAllRates() {
    for (WorkingShaft& working : damagedShafts_) {
        working.rate = services_->shaftInfo.GetFillPerSecondForShaft(*working.shaft);
    }
}

// Uses the same two calls as CollectShaftReward, so the text shows what a collection would pay at
// this moment. A shaft without a live view is skipped.
void ShaftWorkService::UpdateShaftIncome(const Shaft& shaft) {
    Services& s = *services_;
    const auto view = s.views.GetUiView(shaft);
    if (view == nullptr || view->IsDestroyed()) {
        return;
    }
    const BigInteger amount =
        s.adsDoubleIncome.CalculateIncomeInCurrentTimePoint(s.shaftInfo.GetRewardFromShaft(shaft));
    view->SetIncomeTexts(common::BigIntExtensions::ToReadable(amount),
                         s.adsDoubleIncome.IsActiveNoWithoutNoAds());
}

void ShaftWorkService::AddSecondsToAllShafts(std::int64_t seconds) {
    Services& s = *services_;
    for (const auto& shaft : AllShafts()) {
        if (!shaft->IsActivated()) {
            continue;
        }
        // At fill 0.25 and rate 0.25 (a fill time of 4), 10 seconds give 0.25 + 2.5 = 2.75; taking
        // off 2 whole fills below leaves an automated shaft at 0.75.
        float ratio =
            shaft->FillRatio() + s.shaftInfo.GetFillPerSecondForShaft(*shaft) * static_cast<float>(seconds);
        if (shaft->IsAutomated()) {
            // The reward of the period pays the whole fills of an automated shaft; only the part
            // of a fill left over stays, so the next frame does not pay one of them again.
            ratio -= static_cast<float>(WholeFills(seconds, s.shaftInfo.GetFillTime(*shaft)));
            // Rate and fill time are rounded separately, so the difference can land slightly below
            // zero.
            ratio = std::max(ratio, 0.0F);
        }
        shaft->SetFillRatio(ratio);
    }
}

// Moves the fills on, then settles the coins in one of three ways: paid at once, merged into an
// offer still waiting, or queued as a new offer with its own popup. Each run that disposal does
// not cut short reports once through offlineIncomePopupShowed_.
platform::task::Task<> ShaftWorkService::OnQuickenedSecondsPassed(std::int64_t seconds, bool isDowntime) {
    // The main mine's catch-up never waits for an ended event's claim: that claim may wait for a
    // game server for as long as it is out of reach.
    const std::shared_ptr<bool> alive = alive_;
    if (isDisposed_) {
        co_return;
    }
    Services& s = *services_;
    seconds = std::max<std::int64_t>(seconds, 0);
    AddSecondsToAllShafts(seconds);
    BigInteger reward = GetQuickenedSecondsReward(seconds);
    Logger::Log("OFFLINE INCOME > Total reward: {}", reward);
    if (reward == BigInteger(0)) {
        offlineIncomePopupShowed_.OnNext(false);
        co_return;
    }
    // With a minimum of 60, an absence of 59 seconds is paid straight away and one of 60 is
    // offered.
    if (!isDowntime || seconds < s.parameters.OfflineIncomeMinSeconds ||
        s.tutorialService.IsNonHintActive()) {
        AddCoins(reward, false);
        offlineIncomePopupShowed_.OnNext(false);
        co_return;
    }

    auto& resource = s.resource;
    if (!resource.ReadOnly().OfflineRewardQueue.empty()) {
        // An earlier offer still waits for its claim: the open popup shows the sum of both.
        auto& queue = resource.ReadWrite().OfflineRewardQueue;
        // A waiting 500 coins for 600 seconds and a new 200 for 300 become 700 for 900. The sum is
        // stored as a single entry because a claim pays only the front one.
        for (const auto& [queuedReward, queuedSeconds] : queue) {
            reward += queuedReward;
            seconds += queuedSeconds;
        }
        queue.clear();
        queue.emplace_back(reward, ClampToSavedSeconds(seconds));
        // Requested before the wait below, so the merged offer is already in the queue if the
        // service goes away meanwhile.
        resource.RequestSave();
        const auto popup = co_await s.popups.TryGetPopupAsync();
        // The shared flag is tested first, because isDisposed_ is a member and must not be read
        // once the service is destroyed.
        if (!*alive || isDisposed_) {
            co_return;
        }
        if (popup != nullptr) {
            popup->UpdateView(reward, seconds);
        } else {
            Logger::Warning(
                "OFFLINE INCOME > No offline-income popup is open; the merged offer waits for its claim");
        }
        offlineIncomePopupShowed_.OnNext(true);
        co_return;
    }

    resource.ReadWrite().OfflineRewardQueue.emplace_back(reward, ClampToSavedSeconds(seconds));
    resource.RequestSave();
    offlineIncomePopupController_ = s.popups.CreateController();
    if (offlineIncomePopupController_ == nullptr) {
        // Until the game has the popup, the offer stays queued and is paid at the next start.
        Logger::Warning(
            "OFFLINE INCOME > No offline-income popup controller; the offer is paid at the next start");
        offlineIncomePopupShowed_.OnNext(false);
        co_return;
    }
    offlineIncomePopupController_->Show(reward, seconds, cancellation_.Token()).Forget();
    // Set replaces any earlier subscription, so only the latest controller can trigger a payout.
    // The merge path above leaves it alone, and a claim from the updated popup still arrives here.
    claimSubscription_.Set(offlineIncomePopupController_->ClaimRewardStream().Subscribe(
        [this](bool isDoubled) { OnOfflineRewardClaimed(isDoubled); }));
    offlineIncomePopupShowed_.OnNext(true);
}

void ShaftWorkService::OnOfflineRewardClaimed(bool isDoubled) {
    if (isDisposed_) {
        return;
    }
    auto& resource = services_->resource;
    if (resource.ReadOnly().OfflineRewardQueue.empty()) {
        Logger::Warning("OFFLINE INCOME > A claim without a pending offer pays nothing");
        claimSubscription_.Set({});
        return;
    }
    // The amount comes from the queue, not from the popup, so an offer merged after the popup
    // opened is paid in full: 700, or 1400 when doubled.
    BigInteger amount = resource.ReadOnly().OfflineRewardQueue.front().first;
    if (isDoubled) {
        amount *= BigInteger(kDoubledClaimMultiplier);
    }
    AddCoins(amount, true);
    auto& queue = resource.ReadWrite().OfflineRewardQueue;
    queue.erase(queue.begin());
    // Follows both the payout and the removal, so the request covers the two changes together.
    resource.RequestSave();
    // One claim pays once; a later offer sets its own subscription.
    claimSubscription_.Set({});
}

}  // namespace tobrins::field
