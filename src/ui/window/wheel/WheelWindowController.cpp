/*
 * Runs a wheel spin from the click to the released counters, around one shared State that the
 * window's subscriptions and the running coroutines hold. A click goes through OnSpinClick to
 * StartSpin, directly for a free spin or under no-ads and after a watched ad otherwise; StartSpin
 * pays the slot and turns the wheel. The wheel's stop brings OnSpinComplete, which shows the
 * reward and waits for its signal, and ShowRewardEmitter then flies gems or coins. Normal and
 * early ends meet in OnRewardAnimationComplete, which compares spin numbers. Show has to store the
 * view in the State before the panel can be drawn.
 */
#include "ui/window/wheel/WheelWindowController.h"

#include <exception>
#include <utility>

#include "ads/AdsData.h"
#include "ads/IImpressions.h"
#include "ads/INoAdsService.h"
#include "ads/IRewardedAdService.h"
#include "balance/IUniversalRewardFormulaInfo.h"
#include "common/BigIntExtensions.h"
#include "common/LocaleArgument.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/WindowCloseReason.h"
#include "ui/window/WindowController.h"
#include "ui/window/wheel/WheelAnimationReward.h"
#include "ui/window/wheel/WheelContainerProvider.h"
#include "ui/window/wheel/WheelWindowProvider.h"

namespace tobrins::ui::window::wheel {
namespace {

using platform::numeric::BigInteger;

// The formula text is parsed and evaluated anew at each call. Without a formula service, or when
// the parser returns an empty function, the amount is 0, so callers need no check of their own.
BigInteger WheelSlotResourceValue(const balance::IUniversalRewardFormulaInfo* formulas,
                                  const config::WheelSlot& slot) {
    if (formulas == nullptr) {
        return BigInteger(0);
    }
    const std::function<BigInteger()> value = formulas->ParseResourceValueFormula(slot.Value);
    return value ? value() : BigInteger(0);
}

}  // namespace

// Held by shared_ptr so that it outlives the controller: the stream handlers and coroutines
// capture the State, not the controller. The view is held through a ComponentRef, and Get is
// tested for null before each use.
struct WheelWindowController::State {
    explicit State(Services services) : services(std::move(services)) {
        adsData.AdSource = ads::AdSource::Wheel;
        adsData.Reward = "wheel";
    }

    bool AdsDisabled() const { return services.NoAds != nullptr && services.NoAds->AreAdsDisabled(); }
    WheelSlotViewData CreateSlotViewData(const config::WheelSlot& slot) const;
    void UpdateWheelPanelView();
    void OnSpinClick(const std::shared_ptr<State>& self);
    platform::task::Task<> ShowAd(std::shared_ptr<State> self);
    void StartSpin(balance::WheelSpinSource source);
    void OnSpinComplete(const std::shared_ptr<State>& self, std::int32_t index);
    platform::task::Task<> ShowRewardEmitter(std::shared_ptr<State> self, std::uint64_t spinNumber,
                                             config::WheelSlot slot, BigInteger coinsIncome);
    // The one end of a spin, whichever way it ends; a later call for the same spin does nothing.
    void OnRewardAnimationComplete(std::uint64_t ended);
    void OnPopupClose();

    Services services;
    ads::AdsData adsData;
    platform::reactive::SerialDisposable serialDisposable;
    platform::ui::ComponentRef<WheelWindowProvider> window;
    // True from the request for a video until it returns or throws. isBusy is still false in that
    // time, so this flag is what drops a second click.
    bool isAdRunning = false;
    // Set once the spin is paid and cleared when it ends; the panel hides its spin buttons by it.
    bool isBusy = false;
    // Set in StartSpin and cleared at the spin's end, so UnlockCounters runs once for a spin.
    bool countersLocked = false;
    bool adLoaded = false;
    // The spin under way (0 none); each spin gets the next number.
    std::uint64_t spin = 0;
    // This count only grows, so a number is not used for two spins. A late call that carries 3
    // cannot end spin 4.
    std::uint64_t spinsStarted = 0;
    // Once true, the end of the spin belongs to ShowRewardEmitter: closing, stopping or destroying
    // the window no longer ends it, and the counters stay held until the flight is over.
    bool rewardStepTaken = false;
};

WheelSlotViewData WheelWindowController::State::CreateSlotViewData(const config::WheelSlot& slot) const {
    WheelSlotViewData data;
    tobrins::common::LocaleArgument value{std::string()};
    // A worker slot's value is a level, parsed as a 32-bit number, while the other kinds hold a
    // resource amount that may be far bigger. Both end up as the one argument of the slot's
    // description. A level that cannot be parsed shows as 0.
    if (slot.Type == config::UniversalRewardType::Worker) {
        std::int32_t level = 0;
        if (services.RewardFormulas != nullptr) {
            if (const std::function<std::int32_t()> parsed =
                    services.RewardFormulas->ParseWorkerLevelFormula(slot.Value)) {
                level = parsed();
            }
        }
        value = tobrins::common::LocaleArgument(level);
    } else {
        value =
            tobrins::common::LocaleArgument(WheelSlotResourceValue(services.RewardFormulas, slot).ToString());
    }
    data.Description = slot.Description({value});
    data.Icon = slot.IconKey();
    return data;
}

// Reads the counts afresh and redraws the whole panel, so it can be called after a change of any
// kind. Before Show has stored the view, or after the view is gone, it returns without touching
// the impressions.
void WheelWindowController::State::UpdateWheelPanelView() {
    WheelWindowProvider* view = window.Get();
    if (view == nullptr || !services.Panel) {
        return;
    }
    const PanelFacts facts = services.Panel();
    const bool adsDisabled = AdsDisabled();
    WheelPanelState state;
    state.IsBusy = isBusy;
    state.HasFree = facts.HasFree;
    state.AdsCount = facts.AdsCount;
    state.MaxAdsCount = facts.MaxAdsCount;
    state.RefillTime = facts.RefillTime;
    state.AdsButtonToken = adsDisabled ? NoAdsButtonToken : AdsButtonToken;
    // Under no-ads the spin needs no video, so it counts as ready even while nothing is loaded.
    // With adLoaded false and no-ads on, AdReady is true.
    state.AdReady = adLoaded || adsDisabled;
    view->UpdateView(state);
    if (services.Impressions != nullptr) {
        if (facts.HasFree) {
            services.Impressions->RegisterFreeImpression();
        }
        // An ad impression starts only while the ad spin is really on offer: no spin running, no
        // free spin ahead of it, ads enabled and at least one ad spin left. With a free spin and 3
        // ad spins, nothing starts here.
        if (!isBusy && !facts.HasFree && !adsDisabled && facts.AdsCount > 0) {
            services.Impressions->TryStart(adsData);
        }
        // Passes the raw loaded flag, not AdReady, which is also true under no-ads.
        services.Impressions->TrySetIsAdLoaded(adLoaded);
    }
}

void WheelWindowController::State::OnSpinClick(const std::shared_ptr<State>& self) {
    // The buttons are hidden while a spin runs; a second click of the same frame is dropped.
    if (isBusy || !services.Panel) {
        return;
    }
    // A free spin is used before an ad spin, whichever button sent the click, because both buttons
    // feed the same stream.
    if (services.Panel().HasFree) {
        StartSpin(balance::WheelSpinSource::Free);
        return;
    }
    ShowAd(self).Forget();
}

// The self parameter is kept in the coroutine's frame, so the State stays alive while the video
// plays, even if the window and the controller go away meanwhile.
platform::task::Task<> WheelWindowController::State::ShowAd(std::shared_ptr<State> self) {
    if (isAdRunning) {
        co_return;
    }
    // Under no-ads the reward is registered here, since no video runs, and the spin still goes
    // through as an ad spin, so it is taken from the ad count and not from the free one.
    if (AdsDisabled()) {
        if (services.RegisterAdRewardWithoutAd) {
            services.RegisterAdRewardWithoutAd();
        }
        StartSpin(balance::WheelSpinSource::Ads);
        co_return;
    }
    if (services.RewardedAds == nullptr) {
        co_return;
    }
    isAdRunning = true;
    bool watched = false;
    try {
        watched = co_await services.RewardedAds->ShowRewardedVideo(adsData);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "WheelWindow> The rewarded ad");
    }
    self->isAdRunning = false;
    if (watched) {
        self->StartSpin(balance::WheelSpinSource::Ads);
    }
}

// Numbers the spin, holds the counters, pays and then turns the wheel. The slot is decided and
// paid before anything moves, so the animation only shows a result that already stands.
void WheelWindowController::State::StartSpin(balance::WheelSpinSource source) {
    if (isBusy || !services.Reward) {
        return;
    }
    const std::uint64_t current = ++spinsStarted;
    spin = current;
    rewardStepTaken = false;
    // The hold comes before the payment; the other way round, the counters could show the prize
    // before the wheel has stopped.
    if (services.LockCounters) {
        services.LockCounters();
    }
    countersLocked = true;
    std::int32_t index = 0;
    try {
        index = services.Reward(source);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "WheelWindow> The spin");
        // A failed payment still has to release the hold taken above. The spin number is cleared
        // here too, and isBusy was not set yet.
        OnRewardAnimationComplete(current);
        return;
    }
    isBusy = true;
    WheelWindowProvider* view = window.Get();
    WheelContainerProvider* wheel = view != nullptr ? view->Wheel() : nullptr;
    // Drawn after isBusy is set, so the spin buttons are gone before the wheel starts to turn.
    UpdateWheelPanelView();
    if (wheel == nullptr) {
        // Paid, with nothing left to show it.
        OnRewardAnimationComplete(current);
        return;
    }
    // The call only starts the turn. The spin goes on in OnSpinComplete when the wheel's stream
    // reports its stop.
    wheel->RotateToIndex(index);
}

void WheelWindowController::State::OnSpinComplete(const std::shared_ptr<State>& self, std::int32_t index) {
    const std::uint64_t current = spin;
    // A stop signal with no spin under way, for example after the spin was ended early, has
    // nothing to show.
    if (current == 0) {
        return;
    }
    const std::vector<config::WheelSlot> slots =
        services.Slots ? services.Slots() : std::vector<config::WheelSlot>{};
    const config::WheelSlot* won = nullptr;
    for (const config::WheelSlot& slot : slots) {
        // Matched by the slot's own Index and not by its place in the list, so the two may differ.
        if (slot.Index == index) {
            won = &slot;
            break;
        }
    }
    WheelWindowProvider* view = window.Get();
    if (won == nullptr || view == nullptr) {
        platform::log::Logger::Error("WheelWindow> No slot with index {} to show", index);
        OnRewardAnimationComplete(current);
        return;
    }
    // Copied because won points into the local list, while the reward step below runs after this
    // method has returned.
    const config::WheelSlot slot = *won;
    BigInteger coinsIncome(0);
    WheelAnimationRewardData data;
    data.Slot = CreateSlotViewData(slot);
    if (slot.Type == config::UniversalRewardType::TimePotion && services.QuickenedCoins) {
        const BigInteger minutes = WheelSlotResourceValue(services.RewardFormulas, slot);
        // A time potion's value is in minutes and the coin calculation takes seconds: 30 gives 30
        // * 60 = 1800. A number of minutes too big for 64 bits counts as 0 seconds.
        const std::int64_t seconds = minutes.FitsInt64() ? minutes.ToInt64() * 60 : 0;
        coinsIncome = services.QuickenedCoins(seconds);
        data.IncomeText = tobrins::common::BigIntExtensions::ToReadable(coinsIncome);
    }
    data.IncomeTextLocaleToken = services.CoinsFormatToken;
    // The reward step runs once: at the animation's timing signal, or when the animation ends
    // without one.
    const auto step = [self, current, slot, coinsIncome](const platform::reactive::Unit&) {
        // The number check drops a signal that arrives after this spin has ended, and the flag
        // drops the second of the two signals. If the timing signal starts the flight, the end of
        // the animation then does nothing.
        if (self->spin != current || self->rewardStepTaken) {
            return;
        }
        self->rewardStepTaken = true;
        self->ShowRewardEmitter(self, current, slot, coinsIncome).Forget();
    };
    const platform::reactive::Disposable timing = view->RewardedTime().Subscribe(step);
    const platform::reactive::Disposable ended = view->RewardAnimationEndedStream().Subscribe(step);
    // Both subscriptions are put under one disposable, so ending the spin drops them together, and
    // a new spin's pair replaces the old one.
    serialDisposable.Set(platform::reactive::Disposable::Create([timing, ended] {
        timing.Dispose();
        ended.Dispose();
    }));
    // Started after both subscriptions are in place, so an early signal is not missed.
    view->ShowReward(data);
}

// Flies the prize and then ends the spin. Gems fly as gems, and a time potion flies the coins it
// brought: one that yields 500 coins flies 500 as Coin. Other kinds have no flight and go straight
// to the end.
platform::task::Task<> WheelWindowController::State::ShowRewardEmitter(std::shared_ptr<State> self,
                                                                       std::uint64_t spinNumber,
                                                                       config::WheelSlot slot,
                                                                       BigInteger coinsIncome) {
    std::optional<config::UniversalRewardType> kind;
    BigInteger amount(0);
    if (slot.Type == config::UniversalRewardType::Gem) {
        kind = config::UniversalRewardType::Gem;
        amount = WheelSlotResourceValue(services.RewardFormulas, slot);
    } else if (slot.Type == config::UniversalRewardType::TimePotion) {
        kind = config::UniversalRewardType::Coin;
        amount = coinsIncome;
    }
    if (kind.has_value() && services.FlyReward) {
        // Without a view or its reward part, the flight starts from the zero position and is not
        // skipped.
        platform::engine::Vector3 origin = platform::engine::Vector3::Zero();
        if (WheelWindowProvider* view = window.Get()) {
            if (WheelAnimationReward* reward = view->EmitterOrigin()) {
                origin = reward->EmitterOriginScreenPosition();
            }
        }
        try {
            co_await services.FlyReward(*kind, amount, origin);
        } catch (const std::exception& error) {
            platform::log::Logger::Exception(error, "WheelWindow> The reward's flight");
        }
    }
    self->OnRewardAnimationComplete(spinNumber);
}

// Several paths can reach this for one spin, so the number decides. If spin 3 has ended, spin is 0
// or a later number such as 4, and another call with 3 returns at once.
void WheelWindowController::State::OnRewardAnimationComplete(std::uint64_t ended) {
    if (ended == 0 || ended != spin) {
        return;
    }
    // Cleared before the callbacks below, so a call that comes back here from one of them finds no
    // spin to end.
    spin = 0;
    if (countersLocked) {
        countersLocked = false;
        // Unlock redraws the counters.
        if (services.UnlockCounters) {
            services.UnlockCounters();
        }
    }
    serialDisposable.Set({});
    // Must come before the redraw, which copies isBusy into the panel; otherwise the buttons would
    // stay hidden until the next update.
    isBusy = false;
    UpdateWheelPanelView();
}

void WheelWindowController::State::OnPopupClose() {
    if (services.Impressions != nullptr) {
        services.Impressions->TryFinish(adsData);
    }
    // A spin whose wheel stops with the window ends here; a reward already flying still lands.
    if (spin != 0 && !rewardStepTaken) {
        OnRewardAnimationComplete(spin);
    }
}

WheelWindowController::WheelWindowController(Services services)
    : state_(std::make_shared<State>(std::move(services))) {}

WheelWindowController::~WheelWindowController() = default;

WheelSlotViewData WheelWindowController::CreateSlotViewData(const config::WheelSlot& slot) const {
    return state_->CreateSlotViewData(slot);
}

void WheelWindowController::OnSpinClick() {
    state_->OnSpinClick(state_);
}

void WheelWindowController::OnSecondPassed() {
    // The refill check runs before the redraw, so the panel shows counts that are up to date for
    // this second.
    if (state_->services.RefreshWheelState) {
        state_->services.RefreshWheelState();
    }
    state_->UpdateWheelPanelView();
}

void WheelWindowController::UpdateWheelPanelView() {
    state_->UpdateWheelPanelView();
}

void WheelWindowController::Dispose() {
    // Drops just the pair that waits for the reward's signals. The window's other subscriptions
    // are held by the view's owner.
    state_->serialDisposable.Set({});
}

WheelWindowProvider* WheelWindowController::Window() const {
    // The protected default constructor leaves state_ empty, so these three getters answer null or
    // false for a controller made that way.
    return state_ != nullptr ? state_->window.Get() : nullptr;
}

bool WheelWindowController::IsBusy() const {
    return state_ != nullptr && state_->isBusy;
}

bool WheelWindowController::AreCountersLocked() const {
    return state_ != nullptr && state_->countersLocked;
}

platform::task::Task<> WheelWindowController::Show(WindowSource source) {
    // From here on the coroutine uses this local copy and not the controller, which may be
    // destroyed while the window is opening.
    const std::shared_ptr<State> state = state_;
    if (state == nullptr || state->services.Windows == nullptr) {
        co_return;
    }
    WheelWindowProvider* view =
        co_await state->services.Windows->ShowWindowOfType<WheelWindowProvider>(source);
    if (view == nullptr) {
        platform::log::Logger::Error("WheelWindow> The wheel window did not open");
        co_return;
    }
    // Stored before the first redraw below, which returns early while there is no view.
    state->window.Reset(view);
    view->Initialize();
    platform::reactive::CompositeDisposable& lifetime = view->Owner().Disposables();
    if (WheelContainerProvider* wheel = view->Wheel()) {
        wheel->SpinCompleteStream()
            .Subscribe([state](std::int32_t index) { state->OnSpinComplete(state, index); })
            .AddTo(lifetime);
        // A wheel stopped before its end (the view destroyed, an event reload) ends the spin.
        wheel->SpinKilledStream()
            .Subscribe([state](const platform::reactive::Unit&) {
                // Once the reward step has been taken the wheel no longer matters, and the flight
                // ends the spin.
                if (state->spin != 0 && !state->rewardStepTaken) {
                    state->OnRewardAnimationComplete(state->spin);
                }
            })
            .AddTo(lifetime);
        // A checked reference instead of the raw pointer, so a reload signal that comes after the
        // wheel is gone does nothing.
        platform::ui::ComponentRef<WheelContainerProvider> held(wheel);
        state->services.BeforeEventReload
            .Subscribe([held](const platform::reactive::Unit&) {
                if (WheelContainerProvider* shown = held.Get()) {
                    shown->ForceStopAnimation();
                }
            })
            .AddTo(lifetime);
    }
    view->SpinClickStream()
        .Subscribe([state](const platform::reactive::Unit&) { state->OnSpinClick(state); })
        .AddTo(lifetime);
    // Does the same work as OnSecondPassed, but through the State, since the controller may be
    // gone by the time a second passes.
    state->services.SecondPassed
        .Subscribe([state](const platform::reactive::Unit&) {
            if (state->services.RefreshWheelState) {
                state->services.RefreshWheelState();
            }
            state->UpdateWheelPanelView();
        })
        .AddTo(lifetime);
    if (state->services.RewardedAds != nullptr) {
        state->services.RewardedAds->IsRewardedAdLoadedStream()
            .Subscribe([state](bool loaded) {
                state->adLoaded = loaded;
                state->UpdateWheelPanelView();
            })
            .AddTo(lifetime);
    }
    state->UpdateWheelPanelView();
    if (WheelContainerProvider* wheel = view->Wheel()) {
        std::vector<WheelSlotViewData> slots;
        for (const config::WheelSlot& slot :
             state->services.Slots ? state->services.Slots() : std::vector<config::WheelSlot>{}) {
            slots.push_back(state->CreateSlotViewData(slot));
        }
        wheel->UpdateView(slots);
    }
    view->CloseStream().Subscribe([state](WindowCloseReason) { state->OnPopupClose(); }).AddTo(lifetime);
    // The view's end ends a spin still under way, and the reward signal's subscription.
    view->Owner()
        .OnDestroyAsObservable()
        .Subscribe([state](const platform::reactive::Unit&) {
            // A flight already started holds the State itself, so it can finish and release the
            // counters after the view is destroyed.
            if (state->spin != 0 && !state->rewardStepTaken) {
                state->OnRewardAnimationComplete(state->spin);
            }
            state->serialDisposable.Set({});
        })
        .AddTo(lifetime);
}

}  // namespace tobrins::ui::window::wheel
