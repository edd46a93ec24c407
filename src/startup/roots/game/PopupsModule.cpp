/*
 * Sets up the scene's popup manager and teaches its factory how to construct the popup
 * controllers. BindPopups creates the factory, the view template registry and then the manager,
 * which is given a template lookup and the factory; it then fills the factory with lambdas and
 * ends with the ad popups. Because a lambda runs at creation time, registering a popup does not
 * need the services it uses to exist yet. The lambdas and the template lookup capture the module
 * itself, so neither the factory nor the manager may be used once the module is gone. Free helpers
 * supply hooks, VIP offer sources and the barrel's picture.
 */
#include "startup/roots/game/PopupsModule.h"

#include "ads/AdRewardCounter.h"
#include "ads/AdSkipSignal.h"
#include "ads/IImpressions.h"
#include "analytics/IResourceEvents.h"
#include "balance/CardInfoProvider.h"
#include "balance/CardViewModel.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "common/ISpriteProvider.h"
#include "common/SecondTickerService.h"
#include "common/SoundType.h"
#include "config/WorkersAbTestService.h"
#include "events/EventsService.h"
#include "field/EntityStateChanged.h"
#include "field/ShaftAutomateRequirementConfig.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/view/AudioSystem.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/IAudioController.h"
#include "field/view/ISoundController.h"
#include "field/view/WorkerEntityWorldView.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsStartEventHandler.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/PopupViewTemplates.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/PopupProvider.h"
#include "ui/popup/ads/AdsDoubledIncomePopupController.h"
#include "ui/popup/adventure/AdventureIntoTutorialPopupController.h"
#include "ui/popup/buyabsent/IBuyAbsentResourcesPopupController.h"
#include "ui/popup/cardupgrade/CardToAdventurePopupController.h"
#include "ui/popup/cardupgrade/CardUpgradePopupController.h"
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupController.h"
#include "ui/popup/chestopen/ChestOpenPopupController.h"
#include "ui/popup/commonpopups/BasicPopupController.h"
#include "ui/popup/commonpopups/ConfirmationPopupController.h"
#include "ui/popup/commonpopups/InfoPopupController.h"
#include "ui/popup/commonpopups/LoadingPopupController.h"
#include "ui/popup/commonpopups/NoInternetPopupController.h"
#include "ui/popup/magiclevel/MagicLevelHelpController.h"
#include "ui/popup/offlineincome/EventOfflineIncomePopupController.h"
#include "ui/popup/offlineincome/MainOfflineIncomePopupController.h"
#include "ui/popup/promotions/PromotionsViewService.h"
#include "ui/popup/rateus/RateUsPopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/UIViewTemplateProvider.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupController.h"
#include "ui/popup/unlock/UnlockPopupController.h"
#include "ui/popup/watchad/VipBannerBlock.h"
#include "ui/popup/watchad/WatchAdRewardContainerParams.h"
#include "ui/popup/watchad/WatchAdRewardController.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIProvider.h"
#include "ui/window/WindowController.h"
#include "userdata/IMechanicsDataProvider.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tobrins::startup {

namespace {

// The level-up popup of a card upgraded from a card popup; the controller lives as long as its show.
std::function<void(const balance::CardViewModel&)> ShowCardLevelUpHook(ui::popup::PopupController& popups) {
    // The hook refers to the manager without owning it, so it must not be called after the manager
    // is destroyed.
    return [&popups](const balance::CardViewModel& before) {
        // With no controller the level-up popup is skipped silently; the caller gets no sign of
        // it.
        if (auto animated =
                popups.CreateController<ui::popup::cardupgrade::UpgradeAnimatedPopupController>()) {
            // This coroutine captures nothing and takes its state as parameters. Parameters are
            // kept in the coroutine's frame, while captures would sit in a temporary closure that
            // dies at the end of this statement. The model is copied for the same reason: the
            // caller's reference may be gone once the show suspends, since nobody waits for the
            // forgotten task.
            [](std::shared_ptr<ui::popup::cardupgrade::UpgradeAnimatedPopupController> held,
               balance::CardViewModel model) -> platform::task::Task<> {
                co_await held->ShowCard(std::move(model));
            }(std::move(animated), before)
                                                    .Forget();
        }
    };
}

// The offer to buy what a card's upgrade misses; no controller answers "not bought".
std::function<platform::task::Task<bool>(const std::string&)> BuyAbsentForCardHook(
    ui::popup::PopupController& popups) {
    return [&popups](const std::string& cardId) -> platform::task::Task<bool> {
        auto buy = popups.CreateController<ui::popup::buyabsent::IBuyAbsentResourcesPopupController>();
        if (buy == nullptr) {
            co_return false;
        }
        // The local holds the controller across the await, so it survives until the player's
        // answer is returned.
        co_return co_await buy->ShowForCard(cardId);
    };
}

// The VIP offer that the ad popups show: the subscription's state and the running offers. The
// subscription service and the offers' view service come with the banners, after this module's
// popups are registered, so they are read when a popup opens.
ui::popup::watchad::VipBannerBlock::Sources VipSources(GameContext& ctx) {
    // A lambda that captures this reference by reference is bound to the service itself and not to
    // the local name, so it stays usable after the function returns, for as long as the service
    // lives.
    shop::VIPSubscriptionService& vip = ctx.Purchases().VIPSubscriptionService();
    // The subscription state goes in as a function, so a popup that stays open reads the current
    // value and not the one from its opening. The change stream goes with it, and the two
    // promotion services are passed as plain pointers without ownership.
    return ui::popup::watchad::VipBannerBlock::Sources{
        [&vip] { return vip.IsSubscriptionActive(); }, vip.SubscriptionStateChange(),
        &ctx.Promotions().PromotionsController(), &ctx.Banners().PromotionsViewService()};
}

// The barrel's picture: each look of the tobrins as the field draws it, and the portrait item of
// a resource, from the pack loaded now.
ui::popup::watchad::WatchAdRewardContainerParams WatchAdPicture(GameContext& ctx) {
    const state::AddressablesService& addressables = ctx.Parent().Content().AddressablesService();
    // One shared provider serves both the worker templates and the portraits. The picture keeps a
    // share of it, so the provider object outlives a later change of the loaded pack while the
    // picture is in use.
    const std::shared_ptr<const ::tobrins::common::ISpriteProvider> sprites = addressables.SpriteProvider();
    ui::popup::watchad::WatchAdRewardContainerParams picture;
    picture.WorkersAbTestService = &ctx.Parent().Platform().WorkersAbTestService();
    // Without a loaded world view the worker table stays empty and the rest of the picture is
    // still filled in.
    if (const auto views = addressables.EntityWorldView()) {
        for (const auto& [modelType, data] : views->Workers) {
            picture.Workers.emplace(modelType,
                                    field::view::WorkerEntityWorldView::MakeTemplate(data, sprites));
        }
    }
    // Without loaded UI templates the portrait template keeps its default value.
    if (const auto templates = addressables.UIViewTemplates()) {
        picture.PortraitTemplate = templates->ChestOpenPortraitTemplate;
    }
    picture.PortraitSprites = sprites;
    return picture;
}

// Being a plain function with no state, it can be handed to the barrel's popup by address and
// holds on to no audio object.
void PlayPopupSound(::tobrins::common::SoundType sound, bool restart) {
    // The audio controller is looked up at each call; when there is none, the request is dropped
    // without an error.
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        if (restart) {
            audio->Sound().StopAndPlay(sound);
        } else {
            audio->Sound().Play(sound);
        }
    }
}

}  // namespace

// Only the context is stored here. Until BindPopups runs, the three owned objects are empty and
// FindPopupControllerFactory returns null.
PopupsModule::PopupsModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them. Members die in reverse order of declaration: the manager first, then
// the templates, then the factory it was built with. Keep that order in the header.
PopupsModule::~PopupsModule() = default;

// The factory and the registry must exist before the manager, whose constructor takes the factory
// and whose lookup reads the registry. Meant to run once per module, as the manager stays tied to
// the factory created here.
void PopupsModule::BindPopups() {
    popupControllerFactory_ = std::make_unique<ui::popup::PopupControllerFactory>();
    popupTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    startup::PopupViewTemplates::Register(*popupTemplates_);
    // The mode's table is read at each show: a mode switch loads another one.
    auto templates = [this](std::string_view viewType) -> platform::engine::ViewTemplate {
        // The lookup takes two steps: the loaded table turns a view type into a key, and the
        // registry turns the key into a template. If the table maps "A" to "B", the registry is
        // asked for "B". The local keeps the table for the length of the call.
        const auto table = ctx_.Parent().Content().AddressablesService().PopupProvider();
        if (table == nullptr) {
            platform::log::Logger::Error("Popups> No popup table is loaded; \"{}\" is not shown", viewType);
            return {};
        }
        // A view type with an empty key gives an empty template without a log entry, unlike a
        // missing table, which is logged as an error.
        const std::string key = table->TemplateOf(viewType);
        return key.empty() ? platform::engine::ViewTemplate() : popupTemplates_->Find(key);
    };
    // The manager gets the factory while it is still empty and works with that same object, so the
    // registrations below reach it. The lookup is moved in and not used here again.
    popupController_ = std::make_unique<ui::popup::PopupController>(
        ctx_.Parent().Interface().UIProvider(), ctx_.Parent().Interface().UIBlockerService(),
        std::move(templates), *popupControllerFactory_);

    // Each construction reads its services when a feature asks, never before.
    auto& factory = *popupControllerFactory_;
    namespace common = ui::popup::commonpopups;
    // This popup and the next few need nothing but the manager. A new controller is made on each
    // call; no instance is kept here for reuse.
    factory.Register<common::NoInternetPopupController>(
        [this] { return std::make_shared<common::NoInternetPopupController>(PopupController()); });
    factory.Register<common::InfoPopupController>(
        [this] { return std::make_shared<common::InfoPopupController>(PopupController()); });
    factory.Register<common::LoadingPopupController>(
        [this] { return std::make_shared<common::LoadingPopupController>(PopupController()); });
    factory.Register<common::ConfirmationPopupController>(
        [this] { return std::make_shared<common::ConfirmationPopupController>(PopupController()); });
    factory.Register<common::BasicPopupController>(
        [this] { return std::make_shared<common::BasicPopupController>(PopupController()); });
    factory.Register<ui::popup::rateus::RateUsPopupController>(
        [this] { return std::make_shared<ui::popup::rateus::RateUsPopupController>(PopupController()); });
    factory.Register<ui::popup::adventure::AdventureIntoTutorialPopupController>([this] {
        return std::make_shared<ui::popup::adventure::AdventureIntoTutorialPopupController>(
            PopupController(), ctx_.Balance().ResourceGiver(),
            ctx_.Parent().Records().SpecificConfigContainer().Parameters,
            ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Balance().UniversalRewardFormulaInfo());
    });
    // The reward view creator and the scene are passed by address, so the controller does not own
    // them and must not outlive the scene's objects.
    factory.Register<ui::popup::rewards::IAPRewardPopupController>([this] {
        return std::make_shared<ui::popup::rewards::IAPRewardPopupController>(
            PopupController(), &ctx_.Drag().RewardViewCreator(), &ctx_.Owner().GetScene());
    });
    factory.Register<ui::popup::chestopen::ChestOpenPopupController>([this] {
        return std::make_shared<ui::popup::chestopen::ChestOpenPopupController>(PopupController());
    });
    // The hooks are rebuilt for each controller. They let the popup report to promotions and
    // analytics and open other popups without being handed those modules.
    factory.Register<ui::popup::shaftautomation::ShaftAutomatePopupController>([this] {
        ui::popup::shaftautomation::ShaftAutomatePopupController::Hooks hooks;
        hooks.showCardLevelUp = ShowCardLevelUpHook(PopupController());
        hooks.buyAbsentResources = BuyAbsentForCardHook(PopupController());
        // The promotions handler is fetched when a shaft is automated, not when the popup is
        // created.
        hooks.shaftAutomated = [this](const field::Shaft& shaft) {
            ctx_.Promotions().PromotionsStartEventHandler().ShaftAutomated(shaft);
        };
        hooks.notEnoughResources = [this](const field::Shaft& shaft,
                                          const field::ShaftAutomateRequirementConfig& requirement,
                                          const std::string& cardId) {
            // Analytics may be absent here; the event is then dropped and the popup carries on.
            if (analytics::IResourceEvents* events = ctx_.AnalyticsEvents().FindResourceEvents()) {
                events->SendNotEnoughResources(shaft, requirement, cardId);
            }
        };
        // The user data container appears twice because it fills two separate constructor
        // parameters; dropping one would shift the arguments after it.
        return std::make_shared<ui::popup::shaftautomation::ShaftAutomatePopupController>(
            PopupController(), ctx_.Field().CardInfoProvider(), ctx_.Windows().WindowController(),
            ctx_.Field().EntityStateChanged(), ctx_.Field().UpgradeCardService(),
            ctx_.Field().ShaftAutomationInfoCalculator(), ctx_.Parent().Records().UserDataContainer(),
            ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().IMechanicsDataProvider(),
            std::move(hooks));
    });
    // Uses the same two card hooks as the shaft popup, so a level-up and a purchase of missing
    // resources run the same way from both.
    factory.Register<ui::popup::cardupgrade::CardUpgradePopupController>([this] {
        ui::popup::cardupgrade::CardUpgradePopupController::Hooks hooks;
        hooks.showCardLevelUp = ShowCardLevelUpHook(PopupController());
        hooks.buyAbsentResources = BuyAbsentForCardHook(PopupController());
        return std::make_shared<ui::popup::cardupgrade::CardUpgradePopupController>(
            PopupController(), ctx_.Field().CardInfoProvider(), ctx_.Windows().WindowController(),
            ctx_.Field().UpgradeCardService(), ctx_.Windows().UIUnlockService(),
            ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().UserDataContainer(),
            ctx_.Parent().Records().IMechanicsDataProvider(), ctx_.Adventure().FindAdventureService(),
            std::move(hooks));
    });
    factory.Register<ui::popup::cardupgrade::CardToAdventurePopupController>([this] {
        return std::make_shared<ui::popup::cardupgrade::CardToAdventurePopupController>(
            PopupController(), ctx_.Adventure().FindAdventureService());
    });
    factory.Register<ui::popup::magiclevel::MagicLevelHelpController>([this] {
        return std::make_shared<ui::popup::magiclevel::MagicLevelHelpController>(PopupController());
    });
    factory.Register<ui::popup::unlock::UnlockPopupController>([this] {
        return std::make_shared<ui::popup::unlock::UnlockPopupController>(
            PopupController(), ctx_.Field().CardInfoProvider(), ctx_.Field().RareItemsInfoProvider(),
            ctx_.Field().LegendaryItemsInfoProvider());
    });
    // The ad popups go into the same factory, so they are registered by the time BindPopups
    // returns.
    RegisterAdPopups();
}

// Dereferences the factory directly, so it may only be called once BindPopups has created it.
void PopupsModule::RegisterAdPopups() {
    namespace popup = ui::popup;
    popup::PopupControllerFactory& factory = *popupControllerFactory_;
    // The key is the interface while the object made is the concrete class, so callers ask for the
    // interface and need not know the implementation.
    factory.Register<popup::ads::IAdsDoubledIncomePopupController>([this] {
        return std::make_shared<popup::ads::AdsDoubledIncomePopupController>(
            popup::ads::AdsDoubledIncomePopupController::Services{
                PopupController(), ctx_.Level().IAdsDoubleIncomeService(), ctx_.Mining().IRewardedAdService(),
                ctx_.Level().INoAdsService(),
                ctx_.Parent().Platform().SecondTickerService().SecondPassedStream(),
                ctx_.Ads().IImpressions(), ctx_.Ads().AdSkipSignal(), VipSources(ctx_)});
    });
    // The main game's version takes the ad services, the VIP sources and the application's pause
    // and focus streams. Its reward counter is the same one the barrel's popup gets.
    factory.Register<ads::IOfflineIncomePopupController>([this] {
        startup::ApplicationEventsService& appEvents = ctx_.Parent().Platform().ApplicationEventsService();
        return std::make_shared<popup::offlineincome::MainOfflineIncomePopupController>(
            popup::offlineincome::MainOfflineIncomePopupController::Services{
                PopupController(), ctx_.Windows().WindowController(), ctx_.Mining().IRewardedAdService(),
                ctx_.Level().INoAdsService(), ctx_.Ads().IImpressions(), ctx_.Ads().AdRewardCounter(),
                ctx_.Parent().Records().SpecificConfigContainer().Parameters.OfflineTimeToForceTemporaryNoAds,
                &appEvents.ApplicationPause(), &appEvents.ApplicationFocus(), VipSources(ctx_)});
    });
    // Registered under the same interface as the main version but through RegisterEvent, so the
    // two stand side by side in the factory. This one gets no ad services, only the popup manager
    // and the window controller.
    factory.RegisterEvent<ads::IOfflineIncomePopupController>([this] {
        return std::make_shared<popup::offlineincome::EventOfflineIncomePopupController>(
            PopupController(), ctx_.Windows().WindowController());
    });
    // The picture and the sprite provider are fetched anew for each controller, so a barrel popup
    // created after a pack change shows the new looks. The main-mode check is passed as a function
    // and gives the mode at the moment it is asked.
    factory.Register<popup::watchad::WatchAdRewardController>([this] {
        return std::make_shared<popup::watchad::WatchAdRewardController>(
            popup::watchad::WatchAdRewardController::Services{
                PopupController(), ctx_.Mining().IRewardedAdService(), ctx_.Ads().IImpressions(),
                ctx_.Level().INoAdsService(), ctx_.EntityViews().UIBlackoutService(),
                ctx_.Ads().AdRewardCounter(), ctx_.Ads().AdSkipSignal(),
                ctx_.Parent().Content().AddressablesService().SpriteProvider(), WatchAdPicture(ctx_),
                [] { return events::EventsService::IsMainMode(); }, &PlayPopupSound, VipSources(ctx_)});
    });
}

}  // namespace tobrins::startup
