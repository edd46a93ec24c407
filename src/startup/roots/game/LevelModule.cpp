/*
 * Builds the services a running level needs, from shaft work and automation to downtime, ads and
 * event helpers, and wires them to the field, the balance and the saved records. They are created
 * in one pass whose order matters, because later services take earlier ones by reference. The game
 * mode is checked during that pass and decides which ads income service is used and whether the
 * event's worker level is tracked. Values that change during play are mostly handed over as
 * functions or streams, so they are read when needed.
 */
#include "startup/roots/game/LevelModule.h"

#include "ads/NoAdsService.h"
#include "balance/EventAdsDoubledIncomeService.h"
#include "balance/EventInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "balance/MainAdsDoubledIncomeService.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "balance/WorkerInfoProvider.h"
#include "common/SecondTickerService.h"
#include "events/EventMaxWorkerLevel.h"
#include "events/EventServiceHelper.h"
#include "events/EventsService.h"
#include "field/Cannon.h"
#include "field/CannonUiService.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/FreeWorkerSpawner.h"
#include "field/ICannonUiView.h"
#include "field/LevelManager.h"
#include "field/LevelState.h"
#include "field/LevelStateProvider.h"
#include "field/MysteryBarrel.h"
#include "field/PathfindingInfoService.h"
#include "field/PathfindingUnlockService.h"
#include "field/ShaftAutomateService.h"
#include "field/ShaftLevelUpService.h"
#include "field/ShaftWorkService.h"
#include "field/WizardSpawner.h"
#include "field/Worker.h"
#include "field/ZonesService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftWorkViews.h"
#include "meta/downtime/DowntimeService.h"
#include "platform/log/Logger.h"
#include "server/CampaignManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/RemoveProgressService.h"
#include "server/ServerTimeSynchronizer.h"
#include "startup/ApplicationEventsService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/RemoveProgressPopups.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProgressHistoryService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "tutorial/TutorialService.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/offlineincome/OfflineIncomePopups.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupController.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/IEventPresentationWindowController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace tobrins::startup {

namespace {

// Collects the facts the logger can report, each as a function. Nothing is read here, so this can
// run before the level is loaded or the field is filled. The functions refer to the context, which
// must outlive the logger.
startup::GameInfoLogger::SceneFacts SceneFacts(const GameContext& root) {
    startup::GameInfoLogger::SceneFacts facts;
    facts.LastVisitTimeUtc = [&root] {
        return root.Parent().Records().UserDataContainer().Persistent().ReadOnly().LastVisitTimeUtc();
    };
    facts.CurrentEventId = [] { return events::EventsService::CurrentEventId(); };
    facts.CurrentEventType = [&root] {
        return static_cast<std::int32_t>(root.Parent().Content().AddressablesService().CurrentEventType());
    };
    facts.Level = [&root] {
        return root.Parent().Records().UserDataContainer().Persistent().ReadOnly().Level();
    };
    facts.Soft = [&root] { return root.Parent().Records().UserDataContainer().SoftReadOnly().Value(); };
    facts.Elixir = [&root] { return root.Parent().Records().UserDataContainer().ElixirReadOnly().Value(); };
    facts.Crowns = [&root] {
        return root.Parent().Records().GlobalUserDataContainer().CrownResource().ReadOnly().Value();
    };
    facts.MainBalance = [&root] {
        return root.Parent().Records().GlobalUserDataContainer().GetCurrentCoreBalanceVersion();
    };
    facts.EventBalance = [&root] {
        return root.Parent().Records().GlobalUserDataContainer().GetCurrentEventBalanceVersion();
    };
    // Takes the current value when asked, not the observable, so the logger holds no subscription.
    facts.IsLevelLoaded = [&root] { return root.Balance().LevelManager().IsLevelLoaded().Value(); };
    // Gathers the workers from the field on each request, so the number is current at the cost of
    // a query; the barrels below are counted the same way.
    facts.Workers = [&root] {
        return static_cast<std::int32_t>(root.Field().Field().GetAll<field::Worker>().size());
    };
    facts.MysteryBarrels = [&root] {
        return static_cast<std::int32_t>(root.Field().Field().GetAll<field::MysteryBarrel>().size());
    };
    // Without a level state the answer is empty rather than 0, which keeps "no level" apart from
    // "no workers bought yet".
    facts.BoughtWorkersCount = [&root]() -> std::optional<std::int32_t> {
        const std::shared_ptr<field::LevelState>& state = root.Field().LevelStateProvider().LevelState();
        if (state == nullptr) {
            return std::nullopt;
        }
        return state->BoughtWorkersCount;
    };
    return facts;
}

}  // namespace

LevelModule::LevelModule(GameContext& ctx) : ctx_(ctx) {}

// Defined here, where the services held by the module are complete types.
LevelModule::~LevelModule() = default;

ads::INoAdsService& LevelModule::INoAdsService() const {
    return SceneService(noAdsService_, "NoAdsService");
}

startup::GameInfoLogger& LevelModule::GameInfoLogger() const {
    return SceneService(gameInfoLogger_, "GameInfoLogger");
}

// Creates the level's services in order of dependency. Before moving a step, check what it reads:
// the accessors for downtime, no-ads and doubled income are used below and need their service to
// be built already.
void LevelModule::BindLevelServices() {
    // Comes first, which is possible because its facts are looked up later, on demand.
    gameInfoLogger_ =
        std::make_unique<startup::GameInfoLogger>(ctx_.Parent().Platform().LogHandler(), SceneFacts(ctx_));
    // The windows are bound before the services below, which take the unlock service, the window
    // controller and the HUD events from them.
    ctx_.Windows().BindWindows();
    // The service gets a callback for opening the popup, so it does not depend on popup types. The
    // records container is passed twice in a row because it fills two separate parameters.
    shaftAutomateService_ = std::make_unique<field::ShaftAutomateService>(
        [this](const std::shared_ptr<field::Shaft>& shaft) {
            // The controller is created when a shaft asks for it; if none can be made, the request
            // is dropped silently.
            if (auto popup =
                    ctx_.Popups()
                        .PopupController()
                        .CreateController<ui::popup::shaftautomation::ShaftAutomatePopupController>()) {
                popup->ShowForShaft(shaft);
            }
        },
        ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.EntityViews().EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        ctx_.EntityViews().EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(),
        ctx_.Field().EntityStateChanged(), ctx_.Field().Field(), ctx_.Field().ShaftAutomationInfoCalculator(),
        ctx_.Parent().Records().IMechanicsDataProvider(), ctx_.Windows().UIUnlockService(),
        ctx_.Balance().LevelManager().IsLevelLoaded());
    // Takes both the load and the unload stream, so it can follow a level from its start to just
    // before its field is cleared.
    pathfindingUnlockService_ = std::make_unique<field::PathfindingUnlockService>(
        ctx_.Field().Field(), ctx_.Field().PathfindingInfoService(),
        ctx_.Balance().LevelManager().LevelLoadStream(),
        ctx_.Balance().LevelManager().BeforeLevelUnloadStream());
    // Three moments interrupt play: the application pausing, an event reload and a level unload.
    // The last two are reduced to plain signals, since just the moment matters and their payloads
    // differ. The pause event is passed by address and has to outlive the service.
    meta::downtime::DowntimeService::Triggers downtimeTriggers;
    downtimeTriggers.applicationPause =
        &ctx_.Parent().Platform().ApplicationEventsService().ApplicationPause();
    downtimeTriggers.beforeEventReload =
        ctx_.Parent().Reload().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    downtimeTriggers.beforeLevelUnload =
        ctx_.Balance().LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    // Built ahead of the free worker spawner and the shaft work service, which both take it. The
    // clock skew limit is read from the server time once, here.
    downtimeService_ = std::make_unique<meta::downtime::DowntimeService>(
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().SpecificConfigContainer().Parameters, std::move(downtimeTriggers),
        ctx_.Parent().GameServer().ServerTime().MaxClockSkewSeconds());
    // The stream delivers pairs of cannon and view; only the view is passed on.
    cannonUiService_ = std::make_unique<field::CannonUiService>(
        ctx_.EntityViews()
            .EntityUiViewSpawner()
            .ViewAddStreamOf<field::Cannon, field::ICannonUiView>()
            .Select([](const auto& added) { return added.second; }),
        ctx_.Balance().CannonInfoProvider(), ctx_.Balance().WorkerInfoProvider(),
        ctx_.Parent().Platform().SecondTickerService().SecondPassedStream(),
        ctx_.Balance().LevelManager().LevelStartStream());
    // Depends on the downtime service created above.
    freeWorkerSpawner_ = std::make_unique<field::FreeWorkerSpawner>(
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Balance().LevelManager().IsLevelLoaded(), ctx_.Balance().BarrelSpawner(), DowntimeService(),
        ctx_.Field().TimeAccelerationService(), ctx_.Balance().WorkerInfoProvider(),
        ctx_.Balance().CannonInfoProvider());
    wizardSpawner_ = std::make_unique<field::WizardSpawner>(
        ctx_.Field().Field(), ctx_.Balance().SpawnPositionProvider(),
        ctx_.Parent().Records().UserDataContainer(), ctx_.Parent().Records().SpecificConfigContainer().Cards,
        ctx_.Balance().LevelManager().LevelLoadStream());
    {
        // The block limits the name of this local, which the event branch below uses again for a
        // different type.
        events::EventServiceHelper::Sources sources;
        sources.Events = &ctx_.Parent().Events().EventsService();
        sources.Calendar = &ctx_.Parent().Events().EventInfoProvider();
        // Looks the window controller up at each call, so the helper sees its current state,
        // whereas the HUD's state source is fetched once, here.
        sources.IsWindowControllerInitialized = [this] {
            return ctx_.Windows().WindowController().IsInitialized().Value();
        };
        sources.IsHudInitialized = ctx_.Windows().GameHudEvents().IsInitialized();
        // The helper decides when the window is shown; this module only knows how. The captured
        // module must outlive the helper.
        sources.ShowPresentationWindow = [this] { ShowEventPresentationWindow(); };
        // Reads the limit from the config on each call, so a config replaced in its container
        // takes effect without rebuilding the helper.
        sources.DoNotAllowPurchasesLimit = [this] {
            return ctx_.Parent().Records().SpecificConfigContainer().Parameters.DoNotAllowPurchasesLimit;
        };
        eventServiceHelper_ = std::make_unique<events::EventServiceHelper>(std::move(sources));
    }
    // Exists only in events. In the main mode the pointer stays null, so code using it has to
    // allow for that.
    if (!events::EventsService::IsMainMode()) {
        events::EventMaxWorkerLevel::Sources sources;
        // Tied to the moment before a save, so a new maximum can still be part of the data being
        // written.
        sources.BeforeSave = ctx_.Parent().Records().UserDataContainer().BeforeSaveStream();
        sources.IsLevelLoaded = [this] { return ctx_.Balance().LevelManager().IsLevelLoaded().Value(); };
        // The maximum is computed from the field when asked. The loaded check above is supplied
        // with it because the field does not describe a level until one is loaded.
        sources.MaxWorkerLevel = [this] {
            return field::FieldExtensions::GetMaxWorkerLevel(ctx_.Field().Field());
        };
        eventMaxWorkerLevel_ = std::make_unique<events::EventMaxWorkerLevel>(
            ctx_.Parent().Events().EventsService(), std::move(sources));
    }
    progressHistoryService_ = std::make_unique<state::ProgressHistoryService>(
        ctx_.Parent().Records().GlobalUserDataContainer(),
        ctx_.Balance().LevelManager().LevelCompletionStream());
    BuildCampaignManager();
    // Created before the manager, which is given a reference to it and reaches the popups through
    // it.
    removeProgressPopups_ = std::make_unique<RemoveProgressPopups>(ctx_.Popups().PopupController());
    removeProgressPopupManager_ = std::make_unique<server::RemoveProgressPopupManager>(
        ctx_.Parent().Accounts().RemoveProgressService(), *removeProgressPopups_);
    // Has to precede the choice below, as the main mode's income service takes it.
    noAdsService_ = std::make_unique<ads::NoAdsService>(
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().INoAdsDataProvider(), ctx_.Parent().Platform().SecondTickerService());
    // Both branches fill the same pointer, so later services need not know the mode. The main one
    // depends on the saved data and the no-ads service, while the event one takes no input at all.
    if (events::EventsService::IsMainMode()) {
        adsDoubleIncomeService_ = std::make_unique<balance::MainAdsDoubledIncomeService>(
            ctx_.Parent().Records().UserDataContainer().Persistent(), INoAdsService());
    } else {
        adsDoubleIncomeService_ = std::make_unique<balance::EventAdsDoubledIncomeService>();
    }
    // Takes the doubled income service picked above, so the shaft level-ups and the shaft work
    // below share one source for the ads bonus.
    shaftLevelUpService_ = std::make_unique<field::ShaftLevelUpService>(
        ctx_.EntityViews().EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        ctx_.EntityViews().EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(),
        ctx_.Field().EntityStateChanged(), ctx_.Parent().Records().UserDataContainer(),
        ctx_.Parent().Records().UserDataContainer().Persistent(),
        ctx_.Parent().Records().SpecificConfigContainer().ShaftBonusLevels,
        ctx_.Balance().ShaftBonusLevelFormulaInfo(), ctx_.Balance().IShaftInfoProvider(),
        ctx_.Balance().ResourceGiver(), IAdsDoubleIncomeService(), adsBoostEnabledFromPopup_,
        ctx_.Field().Field());
    // The views and the offline income popups are created just ahead of the shaft work service,
    // which receives references to both. They stand between it and the interface.
    shaftWorkViews_ = std::make_unique<field::view::ShaftWorkViews>(
        ctx_.EntityViews().EntityUiViewSpawner(), &ctx_.EntityViews().EntityWorldViewSpawner());
    offlineIncomePopups_ =
        std::make_unique<ui::popup::offlineincome::OfflineIncomePopups>(ctx_.Popups().PopupController());
    // Has the most dependencies here and so comes near the end: it needs downtime, doubled income,
    // the shaft views and the offline popups. The global data container is passed twice because it
    // fills two parameters.
    shaftWorkService_ = std::make_unique<field::ShaftWorkService>(
        ctx_.Parent().Records().UserDataContainer().Resource(),
        ctx_.Parent().Records().SpecificConfigContainer().Parameters, DowntimeService(),
        ctx_.Field().TimeAccelerationService(), ctx_.Field().Field(), *shaftWorkViews_,
        ctx_.Field().EntityStateChanged(), ctx_.Balance().IShaftInfoProvider(),
        ctx_.Balance().FormulaEngine(), ctx_.Field().ZonesService(), IAdsDoubleIncomeService(),
        *offlineIncomePopups_, ctx_.Field().TutorialService(),
        ctx_.Parent().Records().GlobalUserDataContainer(), ctx_.Parent().Records().GlobalUserDataContainer());
    // Stays last, so that binding the rewards and mining finds the services above in place.
    ctx_.Mining().BindRewardsAndMining();
}

// Opens the event's presentation window without waiting for it. It is reached through the callback
// given to the event helper.
void LevelModule::ShowEventPresentationWindow() {
    auto controller = ctx_.Windows()
                          .WindowController()
                          .CreateController<ui::window::events::IEventPresentationWindowController>();
    // Without a controller there is nothing to show, and the call ends without an error.
    if (controller == nullptr) {
        return;
    }
    using Controller = ui::window::events::IEventPresentationWindowController;
    // The controller is a by-value parameter, so the coroutine's frame owns a share of it and
    // keeps it alive until showing ends. It must not become a capture: captures live in the lambda
    // object, which is destroyed when this method returns, possibly while the coroutine is still
    // suspended.
    auto show = [](std::shared_ptr<Controller> held) -> platform::task::Task<> {
        co_await held->Show(false, 0, ui::window::WindowSource::Unknown);
    };
    // Starts the task and lets it go, so the method may return before the window has finished
    // showing.
    show(std::move(controller)).Forget();
}

}  // namespace tobrins::startup
