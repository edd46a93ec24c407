/*
 * Runs the jettons shop while its popup is open. Show opens the popup, fills it and ties the
 * subscriptions to the popup's lifetime; from then on slot clicks, claims and changes of the saved
 * data drive the work. A slot click leads through a confirmation popup, where one is needed, to
 * Buy, which plays the jetton flight for a jetton price before it asks the shop service to make
 * the purchase. The service's events then rebuild the slots and the bar from saved data. Async
 * work takes the popup's cancellation token, so closing the popup stops a pending purchase or
 * claim.
 */
#include "ui/popup/jettonsshop/JettonsShopPopupViewController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "balance/ILocaleInfo.h"
#include "common/ExceptionExtensions.h"
#include "config/JettonsShopConfig.h"
#include "meta/jettons/JettonsShopService.h"
#include "minigames/IMiniGameJettonsSection.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/time/FrameClock.h"
#include "shop/ChestBuyData.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/shop/IShopBuyItemPopupController.h"
#include "ui/shop/ShopUtilities.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/JettonResource.h"
#include "userdata/ShopData.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

template <typename Action>
void JettonsShopStart(Action action) {
    // The action is a parameter of the coroutine and not a capture, so it is stored in the
    // coroutine's frame and lives until the task ends. A capture would belong to the temporary
    // lambda and be gone at the first suspension.
    [](Action run) -> platform::task::Task<> { co_await run(); }(std::move(action)).Forget();
}

}  // namespace

JettonsShopPopupViewController::JettonsShopPopupViewController(
    ShopServices services, tobrins::minigames::JettonsViewServices jettons)
    : JettonsViewBasics(std::move(jettons)), services_(std::move(services)) {}

JettonsShopPopupViewController::~JettonsShopPopupViewController() = default;

JettonsShopPopupProvider* JettonsShopPopupViewController::View() const {
    return view_.Get();
}

// Callers take the token before they wait. With no view they get one that is already cancelled,
// from a source made once and shared, so their later checks stop them without a separate null
// test.
platform::task::CancellationToken JettonsShopPopupViewController::GetCancellationToken() const {
    JettonsShopPopupProvider* view = view_.Get();
    if (view != nullptr) {
        return view->GetCancellationTokenOnDestroy();
    }
    // Without its popup the controller's work is over before it starts.
    static const platform::task::CancellationTokenSource ended = [] {
        platform::task::CancellationTokenSource source;
        source.Cancel();
        return source;
    }();
    return ended.Token();
}

JettonsShopViewDataBuilder JettonsShopPopupViewController::Builder() const {
    JettonsShopViewDataBuilder builder;
    userdata::IUserDataProxy<userdata::ShopData>* record = &services_.shopRecord;
    // Reads the count when the builder asks for it, so a rebuild after a purchase sees the new
    // number. The lambda holds the record's address and not the controller.
    builder.PurchaseCount = [record](const std::string& slotId) {
        return record->ReadOnly().GetJettonsShopSlotPurchaseCount(slotId);
    };
    builder.Reward = services_.reward;
    builder.StorePrice = services_.storePrice;
    return builder;
}

JettonsShopItemsViewData JettonsShopPopupViewController::ShopItems() const {
    const config::JettonsShopConfig* config = services_.config ? services_.config() : nullptr;
    // The config is fetched anew for this build; without one the shop shows no groups.
    return config != nullptr ? Builder().Items(*config) : JettonsShopItemsViewData{};
}

// The reward index comes from the saved record but the amount from the caller, which lets
// JettonFlight show amounts that are not saved yet.
void JettonsShopPopupViewController::UpdateBar(std::int32_t jettons) {
    const config::JettonsShopConfig* config = services_.config ? services_.config() : nullptr;
    JettonsShopPopupProvider* view = view_.Get();
    JettonsShopExtraRewardView* bar = view != nullptr ? view->ExtraReward() : nullptr;
    if (config == nullptr || bar == nullptr) {
        return;
    }
    bar->SetValue(Builder().ExtraReward(
        *config, services_.shopRecord.ReadOnly().JettonsShopExtraRewardIndex(), jettons));
}

void JettonsShopPopupViewController::UpdateBarFromSaved() {
    UpdateBar(JettonsShopViewDataBuilder::BarJettons(services_.shopRecord.ReadOnly().JettonsSpent()));
}

platform::task::Task<> JettonsShopPopupViewController::Show() {
    // The popup keeps its controller: what the popup's subscriptions reach lives as long as it.
    const std::shared_ptr<JettonsShopPopupViewController> self = shared_from_this();
    JettonsShopPopupProvider* view = co_await services_.popups.ShowPopupOfType<JettonsShopPopupProvider>();
    if (view == nullptr) {
        platform::log::Logger::Error("JettonsShopPopupViewController> The jettons shop popup did not open");
        co_return;
    }
    // Must come before the calls below: UpdateBar and the handlers reach the popup through view_
    // and do nothing to it while it is empty.
    view_.Reset(view);
    platform::reactive::CompositeDisposable& lifetime = view->Owner().Disposables();
    // Does nothing when disposed; its capture is the point. It holds the controller for as long as
    // the popup's disposables do, which is why the subscriptions below can capture a plain this.
    lifetime.Add(platform::reactive::Disposable::Create([self] {}));

    if (window::minigames::MiniGameJettonsSection* section = view->JettonsSection()) {
        Initialize(*section);
    }
    view->SetShopItemsValue(ShopItems());

    view->PopupInfoButtonClicked()
        .Subscribe([this](const platform::reactive::Unit&) { ShowHelp(); })
        .AddTo(lifetime);
    view->SlotClicked()
        .Subscribe([this](const JettonsShopClickEvent& click) { OnSlotClicked(click); })
        .AddTo(lifetime);
    view->InfoButtonClicked()
        .Subscribe([this](const std::string& chest) { ShowChestInfo(chest); })
        .AddTo(lifetime);
    view->CloseStream()
        .Subscribe([this](const platform::reactive::Unit&) { OnSectionHide(); })
        .AddTo(lifetime);
    if (JettonsShopExtraRewardView* bar = view->ExtraReward()) {
        bar->InfoButtonClicked()
            .Subscribe([this](const std::string& chest) { ShowChestInfo(chest); })
            .AddTo(lifetime);
        bar->RewardClicked()
            .Subscribe(
                [this](const platform::reactive::Unit&) { JettonsShopStart([this] { return Claim(); }); })
            .AddTo(lifetime);
    }
    UpdateBarFromSaved();

    // Purchase counts may change what the slots show, so the whole list is built again and not
    // just the slot bought.
    services_.shop.Purchased()
        .Subscribe([this](const config::JettonsShopSlot&) {
            if (JettonsShopPopupProvider* shown = view_.Get()) {
                shown->SetShopItemsValue(ShopItems());
            }
        })
        .AddTo(lifetime);
    if (Services().Jettons != nullptr) {
        Services()
            .Jettons->JettonReadOnly()
            .RedrawStream()
            .Subscribe([this](const platform::reactive::Unit&) { UpdateBarFromSaved(); })
            .AddTo(lifetime);
    }
    services_.shop.ExtraRewardGiven()
        .Subscribe([this](const config::JettonsShopExtraReward&) { UpdateBarFromSaved(); })
        .AddTo(lifetime);
}

void JettonsShopPopupViewController::UpdateJettonsCounter(tobrins::minigames::IMiniGameJettonsSection& view) {
    // The base runs first, so that the text keys set below are the ones that remain.
    JettonsViewBasics::UpdateJettonsCounter(view);
    view.SetJettonsCountKey(services_.locale.GetKey(
        services_.isMainMode ? "MiniGameWindowNew_JettonsCounter" : "EventMiniGameWindow_JettonsCounter"));
    view.SetJettonsRewardKey(services_.locale.GetKey(services_.isMainMode
                                                         ? "MiniGameWindowNew_JettonsCounter_Reward"
                                                         : "EventMiniGameWindowNew_JettonsCounter_Reward"));
}

void JettonsShopPopupViewController::OnSlotClicked(const JettonsShopClickEvent& click) {
    const config::JettonsShopConfig* config = services_.config ? services_.config() : nullptr;
    // With no config the second branch makes an empty iterator just to give found a type; decltype
    // does not evaluate its operand. The next test checks config first, so that iterator is never
    // compared.
    const auto found = config != nullptr ? config->Slots.find(click.SlotId) : decltype(config->Slots.end()){};
    if (config == nullptr || found == config->Slots.end()) {
        platform::log::Logger::Error("JettonsShop> The clicked slot \"{}\" is not in the shop", click.SlotId);
        return;
    }
    const config::JettonsShopSlot& slot = found->second;
    const config::UniversalRewardType currency = slot.Price.Resource;
    // The callbacks run after this method has returned, when the buy popup answers, so they share
    // ownership of the controller. The click and currency are copied into them for the same
    // reason.
    const std::shared_ptr<JettonsShopPopupViewController> self = shared_from_this();
    const auto buy = [self, click](double delay) {
        JettonsShopStart([self, click, delay] { return self->Buy(click, delay); });
    };
    const auto cantBuy = [self, currency](const platform::numeric::BigInteger& missing) {
        self->OnCantBuy(currency, missing);
    };
    // Tested before the currency, so a chest goes through its own confirmation whatever it costs.
    if (slot.Reward.RewardType == config::UniversalRewardType::Chest) {
        auto popup = services_.popups.CreateController<shop::IShopBuyItemPopupController>();
        if (popup == nullptr) {
            return;
        }
        tobrins::shop::ChestBuyData data;
        data.ChestId = slot.Reward.RewardQueryId.value_or(std::string());
        data.Resource = currency;
        data.ResourceAmount = slot.Price.Amount;
        popup
            ->ShowChestBuyPopup(
                data, [buy] { buy(BuySlotDelaySeconds); }, cantBuy)
            .Forget();
        return;
    }
    // Prices in other currencies are bought at once, without a confirmation or a delay.
    if (currency != config::UniversalRewardType::Gem && currency != config::UniversalRewardType::Jetton) {
        buy(0.0);
        return;
    }
    auto popup = services_.popups.CreateController<shop::IShopBuyItemPopupController>();
    if (popup == nullptr) {
        return;
    }
    const config::RewardViewInfoService::ViewData reward =
        services_.reward ? services_.reward(slot.Reward) : config::RewardViewInfoService::ViewData{};
    popup
        ->ShowResourceBuyPopup(
            currency, slot.Price.Amount, reward, [buy] { buy(BuySlotDelaySeconds); }, cantBuy)
        .Forget();
}

// Gems lead to an offer for the missing amount; for any other currency the jettons section shows
// its label, and the missing amount is not used.
void JettonsShopPopupViewController::OnCantBuy(config::UniversalRewardType currency,
                                               const platform::numeric::BigInteger& missing) {
    if (currency == config::UniversalRewardType::Gem) {
        services_.utilities.OfferToBuyRubies(missing);
        return;
    }
    JettonsShopPopupProvider* view = view_.Get();
    if (window::minigames::MiniGameJettonsSection* section =
            view != nullptr ? view->JettonsSection() : nullptr) {
        section->ShowNotEnoughJettonsLabel();
    }
}

// The click is taken by value because the coroutine may suspend. The slot is looked up again since
// the config may have changed while the confirmation was open.
platform::task::Task<> JettonsShopPopupViewController::Buy(JettonsShopClickEvent click, double delay) {
    const std::shared_ptr<JettonsShopPopupViewController> self = shared_from_this();
    const config::JettonsShopConfig* config = services_.config ? services_.config() : nullptr;
    if (config == nullptr) {
        co_return;
    }
    const auto found = config->Slots.find(click.SlotId);
    if (found == config->Slots.end()) {
        platform::log::Logger::Error("JettonsShop> The slot \"{}\" to buy is not in the shop", click.SlotId);
        co_return;
    }
    // A copy, because the config could be replaced during the flight and a reference into it would
    // then dangle.
    const config::JettonsShopSlot slot = found->second;
    const platform::task::CancellationToken token = GetCancellationToken();
    // The delay is used inside the flight alone, so a purchase for another currency reaches the
    // service without waiting, whatever delay was passed.
    if (slot.Price.Resource == config::UniversalRewardType::Jetton) {
        co_await JettonFlight(click.Position, slot.Price.Amount, delay, token);
    }
    // JettonFlight swallows a cancellation, so the token is what tells that the popup closed;
    // nothing is bought then. A flight that failed for another reason is logged there and the
    // purchase goes ahead. The config is asked for again because time has passed.
    if (!token.IsCancellationRequested() && services_.config && services_.config() != nullptr) {
        services_.shop.Buy(click.SlotId);
    }
}

platform::task::Task<> JettonsShopPopupViewController::JettonFlight(platform::engine::Vector3 start,
                                                                    platform::numeric::BigInteger jettons,
                                                                    double delay,
                                                                    platform::task::CancellationToken token) {
    const std::shared_ptr<JettonsShopPopupViewController> self = shared_from_this();
    try {
        co_await platform::task::Delay(delay, token);
        // Locked after the delay, so the popup still responds until the jettons take off.
        SetUiInteractive(false);
        const std::int32_t amount = JettonsShopViewDataBuilder::BarJettons(jettons);
        if (JettonsShopPopupProvider* view = view_.Get()) {
            co_await view->PlayAnimation(start, amount);
        }
        token.ThrowIfCancellationRequested();
        // The purchase is not made yet, so the record still holds the old total and the price is
        // added here to get the end of the count. The sum is formed on the big integers, before
        // the conversion to the bar's 32-bit amount.
        const std::int32_t from =
            JettonsShopViewDataBuilder::BarJettons(services_.shopRecord.ReadOnly().JettonsSpent());
        const std::int32_t to =
            JettonsShopViewDataBuilder::BarJettons(services_.shopRecord.ReadOnly().JettonsSpent() + jettons);
        double elapsed = 0.0;
        while (elapsed < BarCountSeconds) {
            co_await platform::task::NextFrame(token);
            // Capping the time makes the last share exactly 1, so the bar ends on the target even
            // after a long frame. Counting from 100 to 150, a share of 0.5 shows 125; fractions
            // are cut off.
            elapsed = std::min(BarCountSeconds, elapsed + platform::time::FrameClock::Current().DeltaTime());
            const double share = elapsed / BarCountSeconds;
            UpdateBar(static_cast<std::int32_t>(
                static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * share));
        }
        co_await platform::task::Delay(AfterFlightSeconds, token);
    } catch (const platform::task::OperationCanceledException&) {
        // The popup closed: the flight ends, and the caller pays nothing.
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "Jetton Animation");
    }
    // Reached after success, cancellation and failure alike, since both handlers above fall
    // through; otherwise the controls would stay locked.
    SetUiInteractive(true);
}

platform::task::Task<> JettonsShopPopupViewController::Claim() {
    const std::shared_ptr<JettonsShopPopupViewController> self = shared_from_this();
    // Locks the controls before the first wait, so the reward button can't start a second claim
    // while this one plays.
    SetUiInteractive(false);
    const platform::task::CancellationToken token = GetCancellationToken();
    try {
        JettonsShopPopupProvider* view = view_.Get();
        if (JettonsShopExtraRewardView* bar = view != nullptr ? view->ExtraReward() : nullptr) {
            co_await bar->PlayRewardAnimation(token);
        }
        // The animation ends quietly on cancellation, so the token is checked before the reward is
        // given. Without a bar the reward is given at once; if the animation throws, the handler
        // logs it and no reward is given.
        if (!token.IsCancellationRequested()) {
            services_.shop.GiveExtraReward();
        }
    } catch (...) {
        tobrins::common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                                  "Jettons Extra Reward");
    }
    SetUiInteractive(true);
}

void JettonsShopPopupViewController::SetUiInteractive(bool interactive) {
    if (JettonsShopPopupProvider* view = view_.Get(); view != nullptr && !view->Owner().IsDestroyed()) {
        view->SetIsJettonsShopPopupInteractive(interactive);
    }
    // The resource bar is set even when the popup is gone, so closing the popup during a flight or
    // claim doesn't leave that bar locked.
    if (services_.setResourceBarInteractable) {
        services_.setResourceBarInteractable(interactive);
    }
}

void JettonsShopPopupViewController::ShowChestInfo(const std::string& chestId) const {
    if (auto info = services_.popups.CreateController<chestinfo::MainChestInfoPopupController>()) {
        // The lambda holds the new controller and a copy of the id, keeping both until the info
        // popup's task completes.
        JettonsShopStart([info, chestId] { return info->ShowEventChest(chestId); });
    }
}

void JettonsShopPopupViewController::ShowHelp() const {
    if (auto help = services_.popups.CreateController<JettonsShopHelpPopupController>()) {
        JettonsShopStart([help] { return help->Show(); });
    }
}

}  // namespace tobrins::ui::popup::jettonsshop
