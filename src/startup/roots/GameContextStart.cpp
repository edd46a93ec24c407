/*
 * Brings the game scene up as one ordered list of named steps, which are gathered first and then
 * awaited by a single routine. Early steps hand this scene's services to services of the parent
 * context; the middle ones bring in bundles, scene services, level and HUD; the last ones announce
 * readiness, start the pending purchases and let the game tick. Flags set on the way record what
 * was handed over, so that Teardown() undoes just that. The order matters throughout, since later
 * steps use what earlier ones linked or loaded.
 */
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PiggyBankAndGiftsModule.h"

#include <memory>
#include <utility>

#include "balance/MysteryBarrelInfo.h"
#include "events/EventsService.h"
#include "field/LevelManager.h"
#include "field/MysteryBarrelSpawner.h"
#include "field/ShaftAutomationCardUpgradeNotificationService.h"
#include "field/ZonesService.h"
#include "field/view/CameraController.h"
#include "field/view/CameraScroll.h"
#include "field/view/EntityUiPresentation.h"
#include "platform/engine/Application.h"
#include "platform/task/Waits.h"
#include "promotions/PromotionChainsController.h"
#include "promotions/PromotionsController.h"
#include "promotions/PromotionsRuntimeMigrateService.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/ResendService.h"
#include "server/ServerProfileManager.h"
#include "shop/IAPRestoreService.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "shop/ShopPurchaseProcessor.h"
#include "shop/VIPSubscriptionService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/ProgressAndAuthPopups.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/StartupSequence.h"
#include "startup/roots/game/BannersModule.h"
#include "startup/roots/game/OfferwallModule.h"
#include "startup/roots/game/PromotionChainsModule.h"
#include "startup/roots/game/PromotionsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProgressHistoryService.h"
#include "state/PruvoSaveUserDataService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/UserDataContainer.h"
#include "ui/sound/AudioVibroEmitter.h"
#include "ui/window/WindowController.h"
#include "ui/window/gamehud/GameHudInitializer.h"
#include "userdata/IKeyResourceProvider.h"
#include "userdata/RemoteActionsControlService.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

// A function-local static is built on first use and shared from then on, so it does not depend on
// the order in which globals are initialised.
const platform::log::FeatureLog& GameContextStartLog() {
    static const platform::log::FeatureLog log("GameContext");
    return log;
}

}  // namespace

// The task is kept in a member because the routine suspends and goes on after this call has
// returned. Teardown() stops it by overwriting that member.
void GameContext::Start() {
    startRoutine_ = StartRoutine();
}

// Runs the sequence to its end and lets no failure of Run() out. Without an exit code in the
// settings the routine simply ends; isInitialized_ is set by the last step, so a start that failed
// before it never begins ticking.
task::Task<> GameContext::StartRoutine() {
    BuildStartSequence();
    try {
        co_await startSequence_->Run();
    } catch (...) {
        // The step and its failure are in the log already.
        if (settings_.ExitCodeOnFailure.has_value()) {
            // The test above is for a value being present, not for its size: a configured exit
            // code of 0 quits as well.
            GameContextStartLog().Error("The game scene could not start; the game quits");
            platform::engine::Application::Quit(*settings_.ExitCodeOnFailure);
        }
    }
}

// Only gathers the steps. The accessors inside the lambdas, such as Balance() or Windows(), are
// evaluated when their step runs, which is after Link and InitializeBindings at the head of the
// list. Calling them directly in this function would be too early.
void GameContext::BuildStartSequence() {
    startSequence_ = std::make_unique<StartupSequence>("GameContext");
    startSequence_->Call("Link", [this] { Link(); })
        .Call("InitializeBindings", [this] { InitializeBindings(); })
        .Call("AdventureUnlockService.SetDependencies", [this] { Adventure().SetUnlockDependencies(); })
        .Call("ReloadService.SetLateDependencies",
              [this] {
                  // The reload service belongs to the parent and gets plain pointers to this
                  // scene's level manager and window controller, so Teardown() has to take both
                  // back.
                  Parent().Reload().ReloadService().SetLateDependencies(Balance().levelManager_.get());
                  Parent().Reload().ReloadService().SetWindowController(Windows().windowController_.get());
                  // Set after both pointers are out. A start that fails in InitializeBindings
                  // leaves it false, and Teardown() then releases nothing here.
                  lateDependenciesSet_ = true;
              })
        .Call("ProgressAndAuthManager.SetLateDependencies",
              [this] {
                  // Owned by this context and built before its address is handed out; Teardown()
                  // gives the same address back to the manager.
                  progressAndAuthPopups_ =
                      std::make_unique<ProgressAndAuthPopups>(Popups().PopupController());
                  parent_->Accounts().ProgressAndAuthManager().SetLateDependencies(
                      progressAndAuthPopups_.get());
              })
        .Call("PlayerProgressIssueDebuggingService.SetLateDependencies",
              [this] {
                  Parent().Platform().PlayerProgressIssueDebuggingService().SetLateDependencies(
                      Mining().PruvoSaveUserDataService().ForceSaveAllTrigger());
              })
        // Before the processors start and the pending purchases are worked off: a piggy bank bought
        // in an earlier run pays out in this one.
        .Call("PiggyBankService.SetLateDependencies", [this] { PiggyBankAndGifts().BindPiggyBankAndGifts(); })
        .Call("ServerProfileManager.Subscribe", [this] { SubscribeServerProfileSavePoints(); })
        // A server update of the promotion configs drops the saved offers it took away.
        .Call("ServerRemoteConfigsUpdateHandler.SetLateDependencies",
              [this] {
                  Parent().RemoteConfig().ServerRemoteConfigsUpdateHandler().SetLateDependencies(
                      &Promotions().PromotionsRuntimeMigrateService());
                  // Tells Teardown() to put a null pointer in place of the migrate service. A
                  // start that stopped before this step leaves the handler alone.
                  promotionsMigrationHandedOut_ = true;
              })
        .Await("AddressablesService.LoadBundles", [this] {
            // The bundles are loaded by the parent's content module and not by this scene, and
            // this is the one awaited step here that is wrapped in Outliving().
            return StartupSequence::Outliving(Parent().Content().AddressablesService().LoadBundles());
        });
    // Receives the sequence at this very point, so the steps it adds run with the bundles loaded
    // and before the level. Moving the call up or down moves all of them.
    InitializeSceneServices(*startSequence_);
    // Each awaited step holds back the rest: the level does not load until the cancel-removal step
    // is done, and the HUD waits for the level. The camera, barrel and subscription steps then
    // find both in place. The wait for the next frame puts one frame between these initialisations
    // and OnGameInitialized(). The ticking flag comes last, so nothing that checks it runs against
    // a half-built scene.
    startSequence_
        ->Await("RemoveProgressPopupManager.TryShowCancelRemovePopup",
                [this] { return Level().RemoveProgressPopupManager().TryShowCancelRemovePopup(); })
        .Await("LevelManager.Initialize", [this] { return LoadLevel(); })
        .Await("GameHudInitializer.Initialize", [this] { return Hud().GameHudInitializer().Initialize(); })
        // The scene is ready with its HUD in place, not while it still comes in.
        .Await("The HUD's windows opened",
               [this] {
                   // The condition reads this context, so the wait carries the token that is
                   // cancelled on destruction. Without it the check could be made on a scene that
                   // is gone.
                   return task::WaitUntil(
                       [this] { return !Windows().WindowController().IsAnyWindowOpening(); },
                       GetCancellationTokenOnDestroy());
               })
        .Call("CameraScroll.Initialize", [this] { Camera().CameraScroll().Initialize(); })
        .Call("MysteryBarrelInfo.Initialize", [this] { Mining().MysteryBarrelInfo().Initialize(); })
        .Call("MysteryBarrelSpawner.Initialize", [this] { Mining().MysteryBarrelSpawner().Initialize(); })
        // With the level and the HUD up: a subscription that lapsed or renewed meanwhile is settled.
        .Call(
            "VIPSubscriptionService.Initialize",
            [this] { Purchases().VIPSubscriptionService().Initialize(Promotions().PromotionsController()); })
        .Call("DailyRewardsService.Initialize", [this] { Rewards().InitializeDailyRewards(); })
        .Call("ShaftAutomationCardUpgradeNotificationService.Initialize",
              [this] { Mining().ShaftAutomationCardUpgradeNotificationService().Initialize(); })
        .Await("Next frame", [this] { return task::NextFrame(GetCancellationTokenOnDestroy()); })
        .Call("OnGameInitialized", [this] { OnGameInitialized(); })
        .Call("RemoteActionsControlService.Initialize",
              [this] { Parent().StartupChecks().RemoteActionsControlService().Initialize(); })
        .Call("GiftShowService.Initialize", [this] { PiggyBankAndGifts().InitializeGiftShowService(); })
        // Last: a purchase paid while the player was away is paid out into the loaded level.
        .Call("PruvoIapManager.StartProcessPendingPurchases",
              [this] { Purchases().PruvoIapManager().StartProcessPendingPurchases(); })
        .Call("Start ticking", [this] { isInitialized_ = true; });
}

// Gives the server profile manager one list of streams to listen to. It runs as a step before the
// scene services and the level, so the services named here must exist once the bindings are
// initialised; one created later cannot be added to this list.
void GameContext::SubscribeServerProfileSavePoints() {
    // The save points of this scene's services that exist so far; each reaching one sends the
    // server copy of the save.
    const auto point = [](auto stream) {
        // Drops the payload, because the list below needs one element type while these streams
        // carry different ones. An unlocked zone and a finished purchase both arrive as the same
        // empty signal.
        return stream.Select([](const auto&) { return platform::reactive::Unit{}; });
    };
    // Collected keys count for the event's rating: the server copy follows them while there are any.
    userdata::IUserDataProxy<userdata::KeyResource>& keys =
        Parent().Records().IKeyResourceProvider().KeyResource();
    // The key filter looks at the count when the signal comes: a change from 3 to 2 passes, a
    // change from 1 to 0 does not. It captures a reference to the proxy itself, so it may run long
    // after this method has returned.
    Parent().Accounts().ServerProfileManager().Subscribe({
        point(Balance().LevelManager().FirstEnterStream()),
        point(Field().ZonesService().ZoneUnlocked()),
        Parent().Events().EventsService().AfterClaimStream(),
        Level().ProgressHistoryService().ChangeStream(),
        keys.ReadOnly().RedrawStream().Where(
            [&keys](platform::reactive::Unit) { return keys.ReadOnly().Value() > 0; }),
        Parent().StartupChecks().RemoteActionsControlService().CommandsCompleted(),
        point(Purchases().ShopPurchaseProcessor().PurchasedStream()),
        point(Purchases().PromotionsPurchaseProcessor().PurchasedStream()),
        Purchases().IAPRestoreService().SuccessRestoreStream(),
        point(Purchases().PruvoIapManager().AddSuccessTransactionStream()),
        // Each link of the chain that becomes available (its launch, each paid link).
        point(PromotionChains().PromotionChainsController().NextLinkAvailableStream()),
    });
    // Set after the subscription is made, so that Teardown() unsubscribes only what was
    // subscribed.
    serverProfileSubscribed_ = true;
}

// Starts the level manager, clears the flags and only then waits. This relies on the manager's
// first stretch running at the call and not at the co_await; if it started later, it would read
// flags that are already cleared.
task::Task<> GameContext::LoadLevel() {
    // The level manager reads the first-enter flags before its first wait, so they may be cleared
    // while it loads; the load is awaited after.
    task::Task<> load = Balance().LevelManager().Initialize(nullptr);
    // Cleared before the wait, so a save made while the level is still loading can already hold
    // the new values.
    ClearFirstEnterFlags();
    co_await std::move(load);
}

// Clears two separate flags, the mode's own and the global one. Calling it before the level
// manager has read them would make a first entry look like a later one.
void GameContext::ClearFirstEnterFlags() {
    // The mode's record first: each write marks its record for the next save.
    Parent().Records().UserDataContainer().FirstEnter().ReadWrite().IsFirstEnter = false;
    Parent().Records().GlobalUserDataContainer().FirstEnterData().ReadWrite().IsFirstEnter = false;
}

// Announces the ready scene, with one branch for the first load of the run and one for a reload.
// The first scene reads true, stores false and hides the first-load screen; the next scene reads
// false and hides the reload screen.
void GameContext::OnGameInitialized() {
    // Only the first scene's readiness changes it: setting an equal value notifies nobody.
    const bool firstLoad = Parent().Platform().FirstLoadInfo().IsFirstLoad().Value();
    // The old value has to be read before this line, or the branch below would take every load for
    // a reload.
    Parent().Platform().FirstLoadInfo().IsFirstLoad().SetValue(false);
    if (firstLoad) {
        Parent().Reload().LoadingScreenController().HideFirstLoadScreen();
        Parent().Accounts().ResendService().AfterFirstLoad();
        Camera().CameraController().AfterFirstLoad();
    } else {
        Parent().Reload().LoadingScreenController().HideReloadScreen();
    }
    EntityViews().EntityUiPresentation().OnLevelLoaded();
    // Called after reloads too, whatever its name says, unlike the two AfterFirstLoad() calls
    // inside the branch above.
    Offerwalls().AfterFirstLoad();
    Portal().AudioVibroEmitter().PlayMainTheme();
    Parent().Reload().ReloadService().OnGameInitializationComplete();
    GameContextStartLog().Log("The game scene is ready");
    // Comes after the reload service has been told that initialisation is complete, since the
    // handler subscribed here does nothing while a reload is under way.
    EnterAvailableEventIfUnattended();
}

// Does nothing unless the parent context asks for automatic entry and the game is in its main
// mode. A scene that already runs an event therefore makes no subscription.
void GameContext::EnterAvailableEventIfUnattended() {
    if (!Parent().EntersAvailableEvent() || !events::EventsService::IsMainMode()) {
        return;
    }
    // Held in a member because the events service belongs to the parent while the handler captures
    // this context; Teardown() disposes it.
    unattendedEventEntry_.Add(Parent().Events().EventsService().EventStateUpdatedStream().Subscribe(
        [this](events::EventState state) {
            events::EventsService& events = Parent().Events().EventsService();
            // Once in the run, as the notification opener enters at most once.
            if (state != events::EventState::ReadyToPlay || !events.IsOpenLoading() ||
                Parent().Reload().ReloadService().IsReloading()) {
                return;
            }
            // Cleared before RunEvent(), so a second ReadyToPlay signal, even one raised during
            // that call, fails the check above as long as nothing sets the flag again.
            events.SetIsOpenLoading(false);
            GameContextStartLog().Log("Nobody plays this run: it enters the live event {}",
                                      events.AvailableEventId());
            events.RunEvent(events.AvailableEventId(), events.AvailableEventType());
        }));
}

}  // namespace tobrins::startup
