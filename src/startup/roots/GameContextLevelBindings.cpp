/*
 * Builds the services that a level needs and ties them to the level, field and user data of the
 * context. BindLevelServices is the entry point: it creates the services in dependency order,
 * builds the campaign manager midway and ends by calling BindRewardsAndMining. Many services
 * receive streams or lambdas rather than values, so they follow level loads, unloads and view
 * changes. Two steps depend on whether the game is in main mode, which is checked while the
 * services are built. ShowEventPresentationWindow is handed on as a callback.
 */
#include "startup/roots/GameContext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "ads/NoAdsService.h"
#include "ads/OfflineIncomePopups.h"
#include "analytics/AbTestsEvents.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerConversionResult.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/SdkProvider.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "balance/EventAdsDoubledIncomeService.h"
#include "balance/EventInfoProvider.h"
#include "balance/FormulaEngine.h"
#include "balance/MainAdsDoubledIncomeService.h"
#include "balance/ShaftBonusLevelFormulaInfo.h"
#include "balance/WorkerInfoProvider.h"
#include "common/ErrorData.h"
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
#include "server/AccountAnalytics.h"
#include "server/CampaignManager.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressPopupManager.h"
#include "server/RemoveProgressService.h"
#include "server/ServerTimeSynchronizer.h"
#include "startup/ApplicationEventsService.h"
#include "startup/GameInfoLogger.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/RemoveProgressPopups.h"
#include "state/AbTestService.h"
#include "state/AddressablesService.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProgressHistoryService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/common/UIUnlockService.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftautomation/ShaftAutomatePopupController.h"
#include "ui/window/GameHudEvents.h"
#include "ui/window/WindowController.h"
#include "ui/window/events/IEventPresentationWindowController.h"

namespace tobrins::startup {

namespace {

// Collects lambdas instead of values: nothing is read from the context in this function, so it can
// run before the level, the field or the user data is ready. A fact is looked up when its lambda
// is called, and the services behind it must exist by then. The lambdas keep a reference to root,
// so root must outlive them.
startup::GameInfoLogger::SceneFacts SceneFacts(const GameContext& root) {
    startup::GameInfoLogger::SceneFacts facts;
    facts.LastVisitTimeUtc = [&root] {
        return root.Parent().UserDataContainer().Persistent().ReadOnly().LastVisitTimeUtc();
    };
    facts.CurrentEventId = [] { return events::EventsService::CurrentEventId(); };
    facts.CurrentEventType = [&root] {
        return static_cast<std::int32_t>(root.Parent().AddressablesService().CurrentEventType());
    };
    facts.Level = [&root] { return root.Parent().UserDataContainer().Persistent().ReadOnly().Level(); };
    facts.Soft = [&root] { return root.Parent().UserDataContainer().SoftReadOnly().Value(); };
    facts.Elixir = [&root] { return root.Parent().UserDataContainer().ElixirReadOnly().Value(); };
    facts.Crowns = [&root] {
        return root.Parent().GlobalUserDataContainer().CrownResource().ReadOnly().Value();
    };
    facts.MainBalance = [&root] {
        return root.Parent().GlobalUserDataContainer().GetCurrentCoreBalanceVersion();
    };
    facts.EventBalance = [&root] {
        return root.Parent().GlobalUserDataContainer().GetCurrentEventBalanceVersion();
    };
    facts.IsLevelLoaded = [&root] { return root.LevelManager().IsLevelLoaded().Value(); };
    facts.Workers = [&root] {
        return static_cast<std::int32_t>(root.Field().GetAll<field::Worker>().size());
    };
    facts.MysteryBarrels = [&root] {
        return static_cast<std::int32_t>(root.Field().GetAll<field::MysteryBarrel>().size());
    };
    facts.BoughtWorkersCount = [&root]() -> std::optional<std::int32_t> {
        const std::shared_ptr<field::LevelState>& state = root.LevelStateProvider().LevelState();
        // With no level state there is no count to report, so the result is empty. That keeps a
        // missing state apart from a level where 0 workers have been bought.
        if (state == nullptr) {
            return std::nullopt;
        }
        return state->BoughtWorkersCount;
    };
    return facts;
}

}  // namespace

void GameContext::BindLevelServices() {
    // SceneFacts only stores lambdas, so the logger can be created ahead of the services that
    // those lambdas ask for.
    gameInfoLogger_ = std::make_unique<startup::GameInfoLogger>(Parent().LogHandler(), SceneFacts(*this));
    BindWindows();
    // The popup is made when the service asks for it, not here. UserDataContainer() fills two
    // separate parameters of this constructor, so both uses must stay.
    shaftAutomateService_ = std::make_unique<field::ShaftAutomateService>(
        [this](const std::shared_ptr<field::Shaft>& shaft) {
            // Without a controller there is no popup to show for this shaft, and the request is
            // dropped.
            if (auto popup =
                    PopupController()
                        .CreateController<ui::popup::shaftautomation::ShaftAutomatePopupController>()) {
                popup->ShowForShaft(shaft);
            }
        },
        Parent().UserDataContainer(), Parent().UserDataContainer(), Parent().UserDataContainer().Persistent(),
        EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(), EntityStateChanged(),
        Field(), ShaftAutomationInfoCalculator(), Parent().IMechanicsDataProvider(), UIUnlockService(),
        LevelManager().IsLevelLoaded());
    pathfindingUnlockService_ = std::make_unique<field::PathfindingUnlockService>(
        Field(), PathfindingInfoService(), LevelManager().LevelLoadStream(),
        LevelManager().BeforeLevelUnloadStream());
    // Gathers three sources: the pause of the application, the reload of an event and the unload
    // of a level. The last two lose their payload through AsUnitObservable, since it matters here
    // that they happened and not what they carried.
    meta::downtime::DowntimeService::Triggers downtimeTriggers;
    downtimeTriggers.applicationPause = &Parent().ApplicationEventsService().ApplicationPause();
    downtimeTriggers.beforeEventReload =
        Parent().ReloadService().BeforeEventReloadStream().AsUnitObservable();
    downtimeTriggers.beforeLevelUnload = LevelManager().BeforeLevelUnloadStream().AsUnitObservable();
    downtimeService_ = std::make_unique<meta::downtime::DowntimeService>(
        Parent().UserDataContainer().Persistent(), Parent().SpecificConfigContainer().Parameters,
        std::move(downtimeTriggers), Parent().ServerTime().MaxClockSkewSeconds());
    // Items of the view stream carry the view as their second member. Select passes on that part
    // and drops the first, as the service takes views alone.
    cannonUiService_ = std::make_unique<field::CannonUiService>(
        EntityUiViewSpawner().ViewAddStreamOf<field::Cannon, field::ICannonUiView>().Select(
            [](const auto& added) { return added.second; }),
        CannonInfoProvider(), WorkerInfoProvider(), Parent().SecondTickerService().SecondPassedStream(),
        LevelManager().LevelStartStream());
    freeWorkerSpawner_ = std::make_unique<field::FreeWorkerSpawner>(
        Parent().UserDataContainer().Persistent(), LevelManager().IsLevelLoaded(), BarrelSpawner(),
        DowntimeService(), TimeAccelerationService(), WorkerInfoProvider(), CannonInfoProvider());
    wizardSpawner_ = std::make_unique<field::WizardSpawner>(
        Field(), SpawnPositionProvider(), Parent().UserDataContainer(),
        Parent().SpecificConfigContainer().Cards, LevelManager().LevelLoadStream());
    {
        // The struct is moved into the helper, so it has to be complete before that call. The
        // lambdas are asked at the time of use, so a changed purchase limit is seen by the next
        // call.
        events::EventServiceHelper::Sources sources;
        sources.Events = &Parent().EventsService();
        sources.Calendar = &Parent().EventInfoProvider();
        sources.IsWindowControllerInitialized = [this] { return WindowController().IsInitialized().Value(); };
        sources.IsHudInitialized = GameHudEvents().IsInitialized();
        sources.ShowPresentationWindow = [this] { ShowEventPresentationWindow(); };
        sources.DoNotAllowPurchasesLimit = [this] {
            return Parent().SpecificConfigContainer().Parameters.DoNotAllowPurchasesLimit;
        };
        eventServiceHelper_ = std::make_unique<events::EventServiceHelper>(std::move(sources));
    }
    // In main mode this block is skipped and eventMaxWorkerLevel_ is left untouched, so code that
    // uses it has to check the mode or the pointer.
    if (!events::EventsService::IsMainMode()) {
        events::EventMaxWorkerLevel::Sources sources;
        sources.BeforeSave = Parent().UserDataContainer().BeforeSaveStream();
        sources.IsLevelLoaded = [this] { return LevelManager().IsLevelLoaded().Value(); };
        sources.MaxWorkerLevel = [this] { return field::FieldExtensions::GetMaxWorkerLevel(Field()); };
        eventMaxWorkerLevel_ =
            std::make_unique<events::EventMaxWorkerLevel>(Parent().EventsService(), std::move(sources));
    }
    progressHistoryService_ = std::make_unique<state::ProgressHistoryService>(
        Parent().GlobalUserDataContainer(), LevelManager().LevelCompletionStream());
    // Has to come before BindRewardsAndMining, which passes CampaignManager() to the mystery
    // barrel info.
    BuildCampaignManager();
    // Created first because the manager in the next statement is given a reference to this object.
    removeProgressPopups_ = std::make_unique<RemoveProgressPopups>(PopupController());
    removeProgressPopupManager_ = std::make_unique<server::RemoveProgressPopupManager>(
        Parent().RemoveProgressService(), *removeProgressPopups_);
    noAdsService_ = std::make_unique<ads::NoAdsService>();
    // The mode decides which class stands behind this one member, so the shaft services below can
    // take it without knowing the mode. The main version reads the persistent data and the no-ads
    // service; the event version is built without either.
    if (events::EventsService::IsMainMode()) {
        adsDoubleIncomeService_ = std::make_unique<balance::MainAdsDoubledIncomeService>(
            Parent().UserDataContainer().Persistent(), INoAdsService());
    } else {
        adsDoubleIncomeService_ = std::make_unique<balance::EventAdsDoubledIncomeService>();
    }
    shaftLevelUpService_ = std::make_unique<field::ShaftLevelUpService>(
        EntityUiViewSpawner().ViewAddStreamOf<field::Shaft, field::IShaftUiView>(),
        EntityUiViewSpawner().ViewRemoveStreamOf<field::Shaft, field::IShaftUiView>(), EntityStateChanged(),
        Parent().UserDataContainer(), Parent().UserDataContainer().Persistent(),
        Parent().SpecificConfigContainer().ShaftBonusLevels, ShaftBonusLevelFormulaInfo(),
        IShaftInfoProvider(), ResourceGiver(), IAdsDoubleIncomeService(), adsBoostEnabledFromPopup_, Field());
    // Both shaftWorkViews_ and offlineIncomePopups_ are dereferenced in the creation of the shaft
    // work service below, so they must be created before it.
    shaftWorkViews_ =
        std::make_unique<field::view::ShaftWorkViews>(EntityUiViewSpawner(), &EntityWorldViewSpawner());
    offlineIncomePopups_ = std::make_unique<ads::OfflineIncomePopups>();
    shaftWorkService_ = std::make_unique<field::ShaftWorkService>(
        Parent().UserDataContainer().Resource(), Parent().SpecificConfigContainer().Parameters,
        DowntimeService(), TimeAccelerationService(), Field(), *shaftWorkViews_, EntityStateChanged(),
        IShaftInfoProvider(), FormulaEngine(), ZonesService(), IAdsDoubleIncomeService(),
        *offlineIncomePopups_, TutorialService(), Parent().GlobalUserDataContainer(),
        Parent().GlobalUserDataContainer());
    // Kept last because it takes ShaftWorkService(), IAdsDoubleIncomeService() and
    // CampaignManager() at once, while building its own services.
    BindRewardsAndMining();
}

// Wraps the AppsFlyer bridge, the account manager and the analytics controller in small structs of
// streams and lambdas, then moves those into the campaign manager. The lambdas hold references to
// the bridge and the accounts, so both must outlive the manager.
void GameContext::BuildCampaignManager() {
    analytics::AppsFlyerSdkBridge& appsFlyer = Parent().SdkBridges().SdkProvider().AppsFlyerSdk();
    server::CampaignAttribution attribution;
    attribution.TryGetParamByName = [&appsFlyer](const std::string& name) {
        return appsFlyer.TryGetAppsflyerParamByName(name);
    };
    attribution.ConversionDataSuccessed = appsFlyer.ConversionDataSuccessed();
    attribution.ConversionDataFailed = appsFlyer.ConversionDataFailed();
    // Converts the analytics result into the type that the campaign code uses. The braces fill the
    // values by position, so their order must match Result: received, valid, install time data,
    // campaign data.
    attribution.ConversionDataInvalidResult = appsFlyer.ConversionDataInvalidResult().Select(
        [](const analytics::AppsFlyerConversionResult& result) {
            return server::CampaignAttribution::Result{result.IsReceived, result.IsValid,
                                                       result.HasInstallTimeData, result.HasCampaignData};
        });
    server::ProgressAndAuthManager& accounts = Parent().ProgressAndAuthManager();
    server::CampaignFromServer fromServer{[&accounts] { return accounts.UserAppsFlyerData(); },
                                          accounts.CampaignStream()};
    server::AccountAnalytics analytics;
    analytics.SendEvent = [this](const std::string& name,
                                 const server::AccountAnalytics::Parameters& parameters,
                                 bool appMetricaOnly) {
        // With appMetricaOnly set to true the event gets the AppMetricaOnly target; with false it
        // gets AllAnalytics.
        analytics::AnalyticsEventInfo event(name,
                                            appMetricaOnly ? analytics::AnalyticsEventInfo::AppMetricaOnly()
                                                           : analytics::AnalyticsEventInfo::AllAnalytics(),
                                            parameters);
        Parent().TobrinsAnalyticsController().SendEvent(event);
    };
    analytics.ReportError = [this](const std::string& group, const std::string& reason,
                                   const std::string& stackTrace) {
        // The controller is asked for when an error is reported, because it can be absent. In that
        // case the group and the reason still reach the log as a warning, while the stack trace is
        // left out.
        analytics::AnalyticsController* controller = Parent().TobrinsAnalyticsController().Controller();
        if (controller == nullptr) {
            platform::log::Logger::Warning("CampaignManager> {}: {}", group, reason);
            return;
        }
        common::ErrorData error{group, reason, stackTrace, {}};
        controller->ReportError(error);
    };
    // The hooks are matched by position: force save, reload of the AB tests, reload of the
    // specific config, then reload of the AB test events. A swap could go unnoticed and run the
    // wrong action. The AB test and config reloads are started with Forget, so their hooks do not
    // wait for them to finish.
    server::CampaignManagerHooks hooks{[this] { Parent().GlobalUserDataContainer().ForceSave(); },
                                       [this] { Parent().AbTestService().Reload().Forget(); },
                                       [this] { Parent().SpecificConfigContainer().Reload().Forget(); },
                                       [this] {
                                           analytics::AbTestsEvents(Parent().TobrinsAnalyticsController(),
                                                                    Parent().IAbTestsDataProvider())
                                               .Reload()
                                               .Forget();
                                       }};
    campaignManager_ = std::make_unique<server::CampaignManager>(
        Parent().GlobalUserDataContainer().Statistics(), std::move(attribution), std::move(fromServer),
        std::move(analytics), std::move(hooks));
}

// Reached through the ShowPresentationWindow source of the event helper. It starts Show without
// waiting for it, so it can return while the window is still opening. If no controller can be
// created, nothing is shown.
void GameContext::ShowEventPresentationWindow() {
    auto controller =
        WindowController().CreateController<ui::window::events::IEventPresentationWindowController>();
    if (controller == nullptr) {
        return;
    }
    using Controller = ui::window::events::IEventPresentationWindowController;
    // The lambda captures nothing and takes the controller by value. A coroutine keeps its
    // parameters in its own frame, so the controller stays alive until Show finishes. A capture
    // would live in the local lambda object, which is gone once this method returns.
    auto show = [](std::shared_ptr<Controller> held) -> platform::task::Task<> {
        co_await held->Show(false, 0, ui::window::WindowSource::Unknown);
    };
    show(std::move(controller)).Forget();
}

}  // namespace tobrins::startup
