/*
 * Builds the storage game's drawing and reward popup objects, lends them to the mini-games module
 * as raw pointers, and registers creators for the mini-game window, its info popup and the jettons
 * shop popups. This module keeps ownership, so ReleaseMiniGameViews clears the lent pointers
 * before it destroys the objects. Control mostly runs later, through lambdas: binding only
 * registers them, and each looks up the services it needs when a window or popup is created. That
 * is why binding here can come before the modules which make those services.
 */
#include "startup/roots/game/MiniGameViewsModule.h"

#include <utility>

#include "analytics/MiniGameEvents.h"
#include "config/ContentConfigExtensions.h"
#include "config/RewardViewInfoService.h"
#include "events/EventsService.h"
#include "meta/chests/ChestOpenData.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/minigames/MiniGameAddressablePack.h"
#include "meta/minigames/StorageMiniGameBundle.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "shop/PruvoIapManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/FieldModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/game/MiniGamesModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/ShopModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/jettonsshop/JettonsShopHelpPopupController.h"
#include "ui/popup/jettonsshop/JettonsShopPopupViewController.h"
#include "ui/popup/minigames/StorageInfoPopupController.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"
#include "ui/rewards/ChestService.h"
#include "ui/window/WindowController.h"
#include "ui/window/WindowControllerFactory.h"
#include "ui/window/gamehud/BottomHudComponentWindow.h"
#include "ui/window/minigames/MiniGameWindowController.h"
#include "ui/window/minigames/storage/StorageMiniGameViewTemplates.h"
#include "ui/window/minigames/storage/StorageMiniGameVisualisationFactory.h"
#include "ui/window/minigames/storage/StorageRewardPopups.h"
#include "ui/window/resourceview/AbstractResourceWindowProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/JettonResource.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {

MiniGameViewsModule::MiniGameViewsModule(GameContext& ctx) : ctx_(ctx) {}

// The destructor stays in this file because the header only forward-declares the types held by the
// unique_ptr members, and destroying them needs their full definitions.
MiniGameViewsModule::~MiniGameViewsModule() = default;

// Works in three steps: build the owned objects, lend them to the mini-games module, then register
// the windows and popups. The mini-games module accepts the pointers before or after its own
// service exists, so this method doesn't check for it.
void MiniGameViewsModule::BindMiniGameViews() {
    namespace storage = ui::window::minigames::storage;
    // The registry is created and filled first, because the visualisation factory's sources
    // receive it just below.
    templates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    storage::StorageMiniGameViewTemplates::Register(*templates_);
    ProjectContext& parent = ctx_.Parent();
    storage::StorageMiniGameVisualisationFactory::Sources sources{
        *templates_,
        [&parent]() -> std::shared_ptr<const meta::minigames::StorageMiniGameBundle> {
            // The pack is asked for on each call, not captured, since it can still be absent at
            // binding. While there is no pack the lambda answers with a null bundle, so whoever
            // uses it has to handle null.
            const auto pack = parent.Content().AddressablesService().MiniGamePack();
            return pack != nullptr ? pack->StorageMiniGameBundle.Get() : nullptr;
        },
        [&parent] { return parent.Records().IJettonsResourceProvider().JettonReadOnly().RedrawStream(); },
        &ctx_.Drag().EmitterController()};
    visualisations_ = std::make_unique<storage::StorageMiniGameVisualisationFactory>(std::move(sources));

    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    // The popup sources are lambdas that create a new controller for each request, so nothing is
    // opened or constructed at binding. The views pointer, in contrast, is taken now, so the drag
    // module must already have its reward view creator.
    storage::StorageRewardPopups::Sources shown;
    shown.RewardPopup = [&popups] {
        return popups.CreateController<ui::popup::rewards::IAPRewardPopupController>();
    };
    shown.Views = &ctx_.Drag().RewardViewCreator();
    shown.ShowOpenedChest = [this](meta::chests::ChestOpenData chest) {
        return ctx_.Drag().ChestService().ShowOpenedChest(std::move(chest));
    };
    shown.TimePotion = [&popups] {
        return popups.CreateController<ui::popup::timepotion::ApplyTimePotionPopupController>();
    };
    rewardPopups_ = std::make_unique<storage::StorageRewardPopups>(std::move(shown));

    // Only raw pointers are passed on. Both objects must stay alive until ReleaseMiniGameViews has
    // replaced them with null.
    ctx_.MiniGames().SetVisualisations(visualisations_.get());
    ctx_.MiniGames().SetRewardPopups(rewardPopups_.get());
    BindMiniGameWindow();
    BindJettonsShopPopup();
}

// Registers two creators in the popup factory. The shop's creator keeps this and reads the modules
// through ctx_ on each run, so this module has to outlive any use of it.
void MiniGameViewsModule::BindJettonsShopPopup() {
    // The shop and the mode's services are looked up when the HUD opens the popup, after the
    // jettons module bound them.
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ui::popup::PopupControllerFactory& factory = *ctx_.Popups().FindPopupControllerFactory();
    factory.Register<ui::popup::jettonsshop::JettonsShopHelpPopupController>([&popups] {
        return std::make_shared<ui::popup::jettonsshop::JettonsShopHelpPopupController>(popups);
    });
    factory.Register<ui::popup::jettonsshop::JettonsShopPopupController>(
        [this, &popups]() -> std::shared_ptr<ui::popup::jettonsshop::JettonsShopPopupController> {
            meta::jettons::JettonsShopService* shop = ctx_.Jettons().FindJettonsShopService();
            // Without a jettons shop service there is nothing to show, and the creator returns a
            // null controller. The check runs on each creation, so a shop bound later is picked up
            // without registering again.
            if (shop == nullptr) {
                return nullptr;
            }
            ProjectContext& parent = ctx_.Parent();
            const state::SpecificConfigContainer& modeConfigs = parent.Records().SpecificConfigContainer();
            config::RewardViewInfoService& rewardViews = ctx_.Balance().RewardViewInfoService();
            tobrins::shop::PruvoIapManager& store = ctx_.Purchases().PruvoIapManager();
            ui::window::WindowController& windows = ctx_.Windows().WindowController();
            // The initialisers are positional: their order must match the declaration of
            // ShopServices. The config, reward view data and prices are passed as functions and
            // read when called, while IsMainMode() is evaluated once for each popup created and
            // stays fixed for that popup.
            ui::popup::jettonsshop::JettonsShopPopupViewController::ShopServices services{
                popups,
                *shop,
                parent.Records().UserDataContainer().Shop(),
                ctx_.Shop().ShopUtilities(),
                ctx_.Field().LocaleInfo(),
                [&modeConfigs] { return &modeConfigs.JettonsShopConfig; },
                [&rewardViews](const config::ContentConfig& content) {
                    return rewardViews.GetViewData(
                        config::ContentConfigExtensions::ToRewardViewInput(content), false);
                },
                [&store](const std::string& product) { return store.GetIAPPriceForItem(product); },
                [&windows](bool interactive) {
                    // The resource bar is looked up at each call because it may not be open. In
                    // that case the lookup returns false, bar is left alone and the request to
                    // change interactivity has no effect.
                    ui::window::resourceview::AbstractResourceWindowProvider* bar = nullptr;
                    if (windows.TryGetOpenedWindowOfType(bar)) {
                        bar->SetIsInteractable(interactive);
                    }
                },
                events::EventsService::IsMainMode()};
            return std::make_shared<ui::popup::jettonsshop::JettonsShopPopupViewController>(
                std::move(services), ctx_.MiniGames().JettonsViewServices());
        });
}

// Registers the window and its info popup, and gives the mini-game analytics a way to read the
// player's level.
void MiniGameViewsModule::BindMiniGameWindow() {
    // The window is the same in the main game and in a live event; the mini-game's services are
    // looked up when the HUD opens it, after the mini-games bound.
    const auto window = [this] {
        // Everything is fetched when the creator runs, so the mini-games module must have bound
        // its service and section controller by the time the window is created, though not by the
        // time it is registered.
        ui::window::WindowController& shown = ctx_.Windows().WindowController();
        ui::window::minigames::MiniGameWindowController::HudPanels panels;
        // This lambda is a coroutine, and its captures live in the closure, not in the coroutine
        // frame. The closure stored in panels must therefore outlive the task it started. The
        // awaited window is returned as a BaseWindow pointer, so the controller needn't know the
        // concrete window type.
        panels.resourceWindow = [&shown]() -> platform::task::Task<ui::window::BaseWindow*> {
            co_return co_await shown
                .GetWindowOfTypeAsync<ui::window::resourceview::AbstractResourceWindowProvider>();
        };
        panels.bottomPanel = [&shown]() -> platform::task::Task<ui::window::BaseWindow*> {
            co_return co_await shown.GetWindowOfTypeAsync<ui::window::gamehud::BottomHudComponentWindow>();
        };
        return std::make_shared<ui::window::minigames::MiniGameWindowController>(
            shown, ctx_.MiniGames().MiniGameService(), ctx_.Balance().MiniGameEvents(),
            ctx_.MiniGames().MiniGameJettonsSectionController(), ctx_.Popups().PopupController(),
            std::move(panels));
    };
    ui::window::WindowControllerFactory& windows = *ctx_.Windows().FindWindowControllerFactory();
    // The same creator is copied into both registrations, the ordinary one and the event one, so a
    // change to it applies to both modes.
    windows.Register<ui::window::minigames::IMiniGameWindowController>(window);
    windows.RegisterEvent<ui::window::minigames::IMiniGameWindowController>(window);
    ui::popup::PopupController& popups = ctx_.Popups().PopupController();
    ctx_.Popups().FindPopupControllerFactory()->Register<ui::popup::minigames::StorageInfoPopupController>(
        [&popups] { return std::make_shared<ui::popup::minigames::StorageInfoPopupController>(popups); });
    ProjectContext& parent = ctx_.Parent();
    // The level is passed as a function, so each call reads the current value. A level of 7 at
    // binding that has since become 8 is reported as 8.
    ctx_.Balance().MiniGameEvents().SetLevelSource(
        [&parent] { return parent.Records().UserDataContainer().Persistent().ReadOnly().Level(); });
}

// Undoes the binding in a strict order. The lent pointers are cleared first, so the mini-games
// module no longer refers to objects about to be destroyed, and then the objects go in reverse
// order of creation, with the templates outliving the factory that was given them.
void MiniGameViewsModule::ReleaseMiniGameViews() {
    ctx_.MiniGames().SetVisualisations(nullptr);
    ctx_.MiniGames().SetRewardPopups(nullptr);
    rewardPopups_.reset();
    visualisations_.reset();
    templates_.reset();
}

}  // namespace tobrins::startup
