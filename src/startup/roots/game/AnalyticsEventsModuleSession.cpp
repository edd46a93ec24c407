#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/IRewardedAdService.h"
#include "ads/ITapJoySdk.h"
#include "ads/NotificationPermissionManager.h"
#include "analytics/AnalyticsController.h"
#include "analytics/SdkProvider.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/events/ApplicationOpenCheckService.h"
#include "analytics/events/AuthorizationEvents.h"
#include "analytics/events/ErrorLogEvents.h"
#include "analytics/events/FPSEvents.h"
#include "analytics/events/NonConsecutivePlayDaysEvents.h"
#include "analytics/events/SessionEvents.h"
#include "analytics/events/SpaceUsageEvents.h"
#include "analytics/events/VersionEvents.h"
#include "common/InstalledPackagesExtension.h"
#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "events/EventsService.h"
#include "meta/rateus/RateUsService.h"
#include "platform/time/FrameClock.h"
#include "platform/time/WallClock.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "shop/PruvoIapManager.h"
#include "startup/ApplicationEventsService.h"
#include "startup/BuildConfigService.h"
#include "startup/CurrentDayService.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/LogHandler.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/AnalyticsEventsModule.h"
#include "startup/roots/game/MiningModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PortalModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/game/WindowsModule.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/EventsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/MigrationsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/removeprogress/CancelRemoveProgressPopupProvider.h"
#include "ui/popup/signin/SignInPopupProvider.h"
#include "ui/window/WindowController.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/InstallTimeService.h"
#include "userdata/MiscData.h"

// The game scene's analytics groups of the session and the account: a unit of their own beside the
// module's, so that neither compiles the other's sources.

namespace tobrins::startup {

void AnalyticsEventsModule::BindSessionEvents() {
    ProjectContext& parent = ctx_.Parent();
    analytics::IAnalytics& analytics = parent.GlobalAnalytics().TobrinsAnalyticsController();
    state::GlobalUserDataContainer& globalUserData = parent.Records().GlobalUserDataContainer();

    const userdata::BalanceVersionData::ReadOnly& versions = globalUserData.BalanceVersionData().ReadOnly();
    versionEvents_ = std::make_unique<analytics::events::VersionEvents>(
        analytics,
        analytics::events::VersionEventsSources{versions.CurrentMainBalanceVersion.VersionUpgradedStream(),
                                                versions.CurrentEventBalanceVersion.VersionUpgradedStream()});

    analytics::events::SessionEventsSources sessionSources;
    PlatformModule& platform = parent.Platform();
    sessionSources.ProcessExitReasons =
        [&platform]() -> std::optional<analytics::events::SessionExitReasons> {
        const std::optional<ProcessExitReasonsData>& data =
            platform.HistoricalProcessExitReasonsService().Data();
        if (!data) {
            return std::nullopt;
        }
        analytics::events::SessionExitReasons reasons{data->HasError, data->Error, {}};
        for (const ProcessExitReason& reason : data->Data) {
            reasons.Data.push_back({reason.Reason, reason.Description, reason.Importance, reason.Timestamp,
                                    reason.Pss, reason.Rss});
        }
        return reasons;
    };
    CurrentDayService& currentDay = parent.Migrations().CurrentDayService();
    sessionSources.GetDayCounter = [&currentDay](const std::string& id) { return currentDay.Get(id); };
    sessionSources.SetDayCounter = [&currentDay](const std::string& id, int value) {
        currentDay.Set(id, value);
    };
    sessionSources.TimeSinceInstall = [&platform] {
        return platform.InstallTimeService().TimeSinceInstall();
    };
    sessionSources.IsPackageInstalled = [&platform](std::string_view id) {
        return platform.InstalledPackagesExtension().IsPackageInstalled(id);
    };
    if (const CloudBuildConfig* build = platform.BuildConfigService().Config()) {
        sessionSources.OwnPackageId = build->BundleId();
    }
    // No other program is looked for on this platform: the table of other games stays empty.
    sessionSources.IsTapJoyConnected = [&platform] {
        return platform.SdkBridges().SdkProvider().TapJoySdk().IsConnected();
    };
    sessionSources.OfferwallPointsValue = [&globalUserData] {
        return globalUserData.MiscData().ReadOnly().OfferwallPointsValue();
    };
    sessionSources.RealtimeSinceStartup = [] {
        return platform::time::FrameClock::Current().RealtimeSinceStartup();
    };
    const userdata::FirstEnterData::ReadOnly& firstEnter = globalUserData.FirstEnterData().ReadOnly();
    const analytics::events::SessionEventsData sessionData{
        firstEnter.IsFirstEnter(), firstEnter.RegistrationDate(),
        versions.CurrentMainBalanceVersion.CurrentVersion,
        versions.CurrentEventBalanceVersion.CurrentVersion};
    sessionEvents_ = std::make_unique<analytics::events::SessionEvents>(
        analytics, globalUserData.Statistics(), std::move(sessionSources), sessionData);

    analytics::events::NonConsecutivePlayDaysEventsSources playDaysSources;
    playDaysSources.IsFirstEnter = [&globalUserData] {
        return globalUserData.FirstEnterData().ReadOnly().IsFirstEnter();
    };
    state::SpecificConfigContainer& configs = parent.Records().SpecificConfigContainer();
    playDaysSources.DayCountValues = [&configs] {
        return configs.Parameters.NonConsecutiveLoginDaysCountValues;
    };
    playDaysSources.SecondPassed = platform.SecondTickerService().SecondPassedStream();
    playDaysSources.ServerUtc = [] { return common::ServerTime::CurrentUtc(); };
    playDaysSources.DeviceUtc = [] { return platform::time::WallClock::Current().UnixSeconds(); };
    playDaysEvents_ = std::make_unique<analytics::events::NonConsecutivePlayDaysEvents>(
        analytics, globalUserData.Statistics(), std::move(playDaysSources));

    events::EventsService& eventsService = parent.Events().EventsService();
    analytics::events::SpaceUsageEventsSources spaceSources;
    spaceSources.IsMainMode = [] { return events::EventsService::IsMainMode(); };
    spaceSources.Visits = [&eventsService] { return eventsService.Visits(); };
    spaceSources.AvailableEventId = [&eventsService] { return eventsService.AvailableEventId(); };
    spaceUsageEvents_ =
        std::make_unique<analytics::events::SpaceUsageEvents>(analytics, std::move(spaceSources));

    analytics::events::ApplicationOpenCheckSources openSources;
    openSources.ApplicationPause = &platform.ApplicationEventsService().ApplicationPause();
    openSources.BeforeAdShowed = ctx_.Mining().IRewardedAdService().BeforeAdShowed();
    openSources.PurchaseAttempted = ctx_.Purchases().PruvoIapManager().PurchaseAttempted();
    openSources.LoginStarted =
        parent.Accounts().ProgressAndAuthManager().LoginStartStream().AsUnitObservable();
    openSources.RateUsActions = ctx_.Portal().RateUsService().RateUsActionStream().Select(
        [](meta::rateus::RateUsAction action) { return static_cast<std::int32_t>(action); });
    openSources.NotificationPermissionShowed = ctx_.Portal().NotificationManager().NativeWindowShowed();
    applicationOpenCheck_ = std::make_unique<analytics::events::ApplicationOpenCheckService>(
        analytics::AnalyticsController::Instance(), std::move(openSources));

    server::RemoveProgressService& removal = parent.Accounts().RemoveProgressService();
    analytics::events::AuthorizationEventsFromUISources accountPopups;
    accountPopups.PopupShown = ctx_.Popups().PopupController().PopupShowStream();
    accountPopups.SignInPopup = typeid(ui::popup::signin::SignInPopupProvider);
    accountPopups.CancelRemoveProgressPopup =
        typeid(ui::popup::removeprogress::CancelRemoveProgressPopupProvider);
    accountPopups.DeleteTime = [&removal] { return removal.DeleteTime(); };
    accountPopups.ServerUtc = [] { return common::ServerTime::CurrentUtc(); };
    authorizationEventsFromUI_ =
        std::make_unique<analytics::events::AuthorizationEventsFromUI>(analytics, std::move(accountPopups));

    ui::window::WindowController& windows = ctx_.Windows().WindowController();
    fpsEventsLoader_ = std::make_unique<analytics::events::FPSEventsLoader>(
        parent.GlobalAnalytics().FPSEvents(),
        analytics::events::FPSEventsWindows{
            [&windows] { return windows.OpenWindows(); },
            [](std::string_view type) { return ui::window::WindowController::IsNonClosable(type); }});

    LogHandler& logHandler = parent.Platform().LogHandler();
    analytics::events::ErrorLogEventsSources errorSources;
    errorSources.AddAnyErrorLog = [&logHandler](analytics::events::ErrorLogEventsSources::Listener listener) {
        return static_cast<std::uint64_t>(logHandler.AddAnyErrorLog(std::move(listener)));
    };
    errorSources.RemoveAnyErrorLog = [&logHandler](std::uint64_t token) {
        logHandler.RemoveAnyErrorLog(token);
    };
    errorLogEvents_ = std::make_unique<analytics::events::ErrorLogEvents>(analytics, std::move(errorSources));
}

void AnalyticsEventsModule::InitializeFPSEventsLoader() {
    fpsEventsLoader_->Initialize();
    fpsEventsLoaderStarted_ = true;
}

void AnalyticsEventsModule::InitializeSessionEvents() {
    sessionEvents_->Initialize();
    sessionEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeAuthorizationEventsFromUI() {
    authorizationEventsFromUI_->Initialize();
    authorizationEventsFromUIStarted_ = true;
}

void AnalyticsEventsModule::InitializeErrorLogEvents() {
    errorLogEvents_->Initialize();
    errorLogEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeVersionEvents() {
    versionEvents_->Initialize();
    versionEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializePlayDaysEvents() {
    playDaysEvents_->Initialize();
    playDaysEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeSpaceUsageEvents() {
    spaceUsageEvents_->Initialize();
    spaceUsageEventsStarted_ = true;
}

void AnalyticsEventsModule::InitializeApplicationOpenCheck() {
    applicationOpenCheck_->Initialize();
    applicationOpenCheckStarted_ = true;
}

void AnalyticsEventsModule::DisposeSessionEvents() {
    if (applicationOpenCheckStarted_) {
        applicationOpenCheckStarted_ = false;
        applicationOpenCheck_->Dispose();
    }
    if (playDaysEventsStarted_) {
        playDaysEventsStarted_ = false;
        playDaysEvents_->Dispose();
    }
    if (spaceUsageEventsStarted_) {
        spaceUsageEventsStarted_ = false;
        spaceUsageEvents_->Dispose();
    }
    if (versionEventsStarted_) {
        versionEventsStarted_ = false;
        versionEvents_->Dispose();
    }
    if (authorizationEventsFromUIStarted_) {
        authorizationEventsFromUIStarted_ = false;
        authorizationEventsFromUI_->Dispose();
    }
    if (errorLogEventsStarted_) {
        errorLogEventsStarted_ = false;
        errorLogEvents_->Dispose();
    }
    if (sessionEventsStarted_) {
        sessionEventsStarted_ = false;
        sessionEvents_->Dispose();
    }
    // The scene's window stack goes with it: a report until the next scene names the loading screen.
    if (fpsEventsLoaderStarted_) {
        fpsEventsLoaderStarted_ = false;
        fpsEventsLoader_->Dispose();
    }
}

void AnalyticsEventsModule::ReleaseSessionEvents() {
    applicationOpenCheck_.reset();
    playDaysEvents_.reset();
    spaceUsageEvents_.reset();
    versionEvents_.reset();
    errorLogEvents_.reset();
    authorizationEventsFromUI_.reset();
    sessionEvents_.reset();
    fpsEventsLoader_.reset();
}

}  // namespace tobrins::startup
