/*
 * Connects the HUD's click streams to the code that reacts to them. Subscribe runs the wiring:
 * each stream gets a handler that either starts a window or popup controller through
 * GameHudInteractionsStart, or calls a service directly. The On... methods hold the cases that
 * need a decision first, such as whether a window is already open or which kind of promotion an id
 * belongs to. The handlers read the services at the moment of the click, so they act on the state
 * of that moment. The handlers capture this, so the subscriptions in the disposable must end
 * before the object does.
 */
#include "ui/window/gamehud/GameHudInteractions.h"

#include "ui/window/gamehud/PiggyBankHudViewProxy.h"

#include <memory>
#include <utility>

#include "ads/OfferwallFacade.h"
#include "adventure/AdventureService.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "events/EventsService.h"
#include "meta/MetaModeConfigs.h"
#include "meta/cones/ConesUiService.h"
#include "meta/piggybank/PiggyBankService.h"
#include "platform/engine/Transform.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "promotions/IActivePromotions.h"
#include "promotions/IPromotionsViewService.h"
#include "promotions/MegaPromotionsController.h"
#include "promotions/MegaPromotionsViewService.h"
#include "promotions/PromotionMultiContentController.h"
#include "ui/balloons/BalloonManager.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/ads/IAdsDoubledIncomePopupController.h"
#include "ui/popup/dailytasks/DailyTasksPopupController.h"
#include "ui/popup/events/IExitEventPopupController.h"
#include "ui/popup/gifts/GiftPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopPopupController.h"
#include "ui/popup/mail/MailPopupController.h"
#include "ui/popup/piggybank/PiggyBankPopupController.h"
#include "ui/popup/promotions/ChainPromotionPopupController.h"
#include "ui/popup/promotions/DelayedRewardsPromotionPopupController.h"
#include "ui/popup/promotions/MultiContentPromotionPopupController.h"
#include "ui/popup/promotions/RubyPromotionPopupController.h"
#include "ui/popup/settings/ISettingsPopupController.h"
#include "ui/window/WindowController.h"
#include "ui/window/cards/CardWindowController.h"
#include "ui/window/cards/CardWindowProvider.h"
#include "ui/window/events/EventPresentationWindow.h"
#include "ui/window/events/EventRatingWindowProvider.h"
#include "ui/window/events/IEventPresentationWindowController.h"
#include "ui/window/events/IEventRatingWindowController.h"
#include "ui/window/magiclevel/MagicLevelWindowController.h"
#include "ui/window/magiclevel/MagicLevelWindowProvider.h"
#include "ui/window/minigames/IMiniGameWindowController.h"
#include "ui/window/shop/ShopWindowController.h"
#include "ui/window/shop/ShopWindowProvider.h"
#include "ui/window/wheel/WheelWindowController.h"

namespace tobrins::ui::window::gamehud {
namespace {

// Starts a window or popup and lets it run; the controller lives until its task ends.
template <typename Controller, typename... Args>
void GameHudInteractionsStart(std::shared_ptr<Controller> controller, Args... args) {
    // A null controller is dropped quietly, so callers can pass the result of CreateController
    // without testing it.
    if (controller == nullptr) {
        return;
    }
    // The lambda captures nothing and takes the controller and arguments as parameters by value. A
    // coroutine copies its parameters into its own frame, while captures would die with this
    // temporary lambda at the first suspension. The held pointer thus keeps the controller alive
    // until Show finishes, and Forget lets the caller go on at once.
    [](std::shared_ptr<Controller> held, Args... shown)
        -> platform::task::Task<> { co_await held->Show(shown...); }(std::move(controller), args...).Forget();
}

}  // namespace

// Services is mostly references, so copying it copies no service: whatever they refer to has to
// outlive this object.
GameHudInteractions::GameHudInteractions(Services services) : services_(services) {}

// The body is in this .cpp and not in the header, so the template can only be instantiated from
// here unless explicit instantiations are added.
template <typename Controller>
void GameHudInteractions::ShowPopup() {
    GameHudInteractionsStart(services_.popups.CreateController<Controller>());
}

void GameHudInteractions::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    using platform::reactive::Unit;
    IGameHudInterface& hud = services_.hud;
    // Adapts a handler without arguments to a stream of Unit and ties its lifetime to the
    // disposable. The handler is copied into the subscription, so it stays valid after this local
    // helper is gone.
    auto on = [&disposable](const IGameHudInterface::Clicks& clicks, auto handler) {
        clicks.Subscribe([handler](const Unit&) { handler(); }).AddTo(disposable);
    };
    on(hud.ShopClicked(), [this] { OnShopButtonClicked(); });
    on(hud.CardsClicked(), [this] { OnCardButtonClicked(); });
    on(hud.BuyWorkerClicked(), [this] {
        // Calling an empty std::function throws, so a mode that supplies no purchase callback
        // makes the click do nothing.
        if (services_.buyWorker) {
            services_.buyWorker();
        }
    });
    on(hud.MailClicked(), [this] { ShowPopup<popup::mail::MailPopupController>(); });
    on(hud.BackToGameClicked(), [this] { services_.windows.CloseAllClosables().Forget(); });
    on(hud.SettingsClicked(), [this] { ShowPopup<popup::settings::ISettingsPopupController>(); });
    on(hud.MagicLevelClicked(), [this] { OnMagicLevelButtonClickedBottom(); });
    on(hud.WheelClicked(), [this] {
        GameHudInteractionsStart(services_.windows.CreateController<wheel::WheelWindowController>(),
                                 WindowSource::Unknown);
    });
    on(hud.MiniGameClicked(), [this] {
        GameHudInteractionsStart(services_.windows.CreateController<minigames::IMiniGameWindowController>());
    });
    on(hud.ChainPromotionClicked(),
       [this] { ShowPopup<popup::promotions::ChainPromotionPopupController>(); });
    on(hud.DelayedRewardsClicked(),
       [this] { ShowPopup<popup::promotions::DelayedRewardsPromotionPopupController>(); });
    on(hud.DailyTasksClicked(), [this] { ShowPopup<popup::dailytasks::DailyTasksPopupController>(); });
    on(hud.RubyPromotionClicked(), [this] { ShowPopup<popup::promotions::RubyPromotionPopupController>(); });
    on(hud.PiggyBankClicked(), [this] { ShowPopup<popup::piggybank::PiggyBankPopupController>(); });
    on(hud.ConesClicked(), [this] { services_.cones.ShowRewardsPopup().Forget(); });
    on(hud.JettonsShopClicked(), [this] { ShowPopup<popup::jettonsshop::JettonsShopPopupController>(); });
    on(hud.EventClicked(), [this] { OnEventClicked(); });
    on(hud.ExitEventClicked(), [this] { ShowPopup<popup::events::IExitEventPopupController>(); });
    // This stream and the promotion stream carry a value the handler needs, so they subscribe
    // directly and do not go through the helper above, which discards the value.
    hud.LockedClicked()
        .Subscribe([this](const IGameHudInterface::LockedClick& click) { OnLockButtonClicked(click); })
        .AddTo(disposable);
    hud.PromotionClicked()
        .Subscribe([this](const std::string& promotionId) { OnPromotionButtonClicked(promotionId); })
        .AddTo(disposable);
    on(hud.OfferwallClicked(), [this] { services_.offerwall.Show(); });
    on(hud.AdventureClicked(), [this] {
        if (services_.adventure != nullptr) {
            services_.adventure->RunAdventureMode();
        }
    });
    on(hud.DoubleIncomeClicked(), [this] { ShowPopup<popup::ads::IAdsDoubledIncomePopupController>(); });
    // A full bank opens its popup once the gem flying to it has landed: the one after the message.
    platform::reactive::Observable<Unit> lastGemLanded = hud.PiggyBankHudViewProxy().LastGemFlyEnded();
    services_.piggyBank.PiggyBankFilledSendMessageStream()
        .Subscribe([this, lastGemLanded, &disposable](const Unit&) {
            // First ends the wait after one landing, so later gems do not open the popup until
            // another filled message arrives. The outer lambda keeps the disposable by reference
            // and adds to it at that later time, so the disposable must still exist then.
            lastGemLanded.First()
                .Subscribe([this](const Unit&) { ShowPopup<popup::piggybank::PiggyBankPopupController>(); })
                .AddTo(disposable);
        })
        .AddTo(disposable);
}

void GameHudInteractions::OnShopButtonClicked() {
    if (services_.windows.IsWindowOpenedOfType<shop::ShopWindowProvider>()) {
        return;
    }
    // The cast gives the argument pack a GameObject pointer; a bare nullptr would be deduced and
    // stored as std::nullptr_t.
    GameHudInteractionsStart(services_.windows.CreateController<shop::ShopWindowController>(),
                             WindowSource::HudBottom, static_cast<platform::engine::GameObject*>(nullptr));
}

void GameHudInteractions::OnCardButtonClicked() {
    if (services_.windows.IsWindowOpenedOfType<cards::CardWindowProvider>()) {
        return;
    }
    GameHudInteractionsStart(services_.windows.CreateController<cards::CardWindowController>(),
                             WindowSource::HudBottom);
}

void GameHudInteractions::OnMagicLevelButtonClickedBottom() {
    if (services_.windows.IsWindowOpenedOfType<magiclevel::MagicLevelWindowProvider>()) {
        return;
    }
    GameHudInteractionsStart(services_.windows.CreateController<magiclevel::MagicLevelWindowController>());
}

void GameHudInteractions::OnEventClicked() {
    // The state is read at the click. While rewards are to be claimed the click leads to the
    // rating window, and the return below keeps the presentation window shut even if the rating
    // window was already open.
    if (services_.events.EventStateUpdatedStream().Value() == tobrins::events::EventState::ClaimRewards) {
        if (!services_.windows.IsWindowOpenedOfType<window::events::EventRatingWindowProvider>()) {
            GameHudInteractionsStart(
                services_.windows.CreateController<window::events::IEventRatingWindowController>(), true);
        }
        return;
    }
    if (!services_.windows.IsWindowOpenedOfType<window::events::EventPresentationWindow>()) {
        GameHudInteractionsStart(
            services_.windows.CreateController<window::events::IEventPresentationWindowController>(), true, 0,
            WindowSource::HudBottom);
    }
}

void GameHudInteractions::OnLockButtonClicked(const IGameHudInterface::LockedClick& click) {
    const auto& [unlockLevel, anchor] = click;
    // A button whose unlock lies beyond the mode's levels never opens here: no promise to make.
    const std::int32_t levels = services_.currentLevelsCount ? services_.currentLevelsCount() : 0;
    // With 40 levels in the mode and a button that unlocks at 50, nothing is shown; at exactly 50
    // levels the balloon opens. A missing level callback counts as 0 levels, which refuses every
    // positive unlock level. Without an anchor there is no position for the balloon.
    if (levels < unlockLevel || anchor == nullptr) {
        return;
    }
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    // With no current locale the balloon shows the raw key instead of a translated text.
    const std::string text = locale != nullptr
                                 ? locale->GetLocale(AvailableAfterLevelingUpToken, {unlockLevel})
                                 : std::string(AvailableAfterLevelingUpToken);
    balloons::BalloonManager::OpenBalloon(anchor->Position(), balloons::BalloonDirection::Up, text);
}

// Tries the promotion kinds in a fixed order and stops at the first that claims the id: mega,
// special or standard, gift, multi-content. An id known to two kinds therefore opens only the
// earlier one, and reordering the checks would change which popup appears. An id that none of them
// knows does nothing.
void GameHudInteractions::OnPromotionButtonClicked(const std::string& promotionId) {
    if (services_.megaPromotions.IsActiveMegaPromotion(promotionId)) {
        services_.megaPromotionsView.ShowMegaPromotionPopup(
            promotionId, tobrins::promotions::MegaPromotionOpenSource::UiClick);
        return;
    }
    if (services_.promotions.IsActiveSpecialOrStandardPromotion(promotionId)) {
        services_.promotionsView.ShowPromotionPopup(promotionId, "OnPromotionButtonClicked", __FILE__);
        return;
    }
    // Gifts are recognised by their id being a key in the mode's gift configs. The id is copied
    // into the started task, so it remains valid after the click's string is gone.
    if (services_.configs.GiftConfig.contains(promotionId)) {
        GameHudInteractionsStart(services_.popups.CreateController<popup::gifts::GiftPopupController>(),
                                 promotionId, popup::gifts::OpeningSourceType::Hud);
        return;
    }
    // The empty test comes first so that an empty id cannot match a controller that has no
    // promotion and reports an empty id itself.
    if (!promotionId.empty() && promotionId == services_.multiContentPromotion.PromotionId() &&
        services_.multiContentPromotion.IsPromotionActive()) {
        ShowPopup<popup::promotions::MultiContentPromotionPopupController>();
    }
}

}  // namespace tobrins::ui::window::gamehud
