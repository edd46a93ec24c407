#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "startup/CodeVersionConfig.h"
#include "startup/roots/IContext.h"
#include "startup/roots/RequiredService.h"
#include "startup/roots/StartupProgress.h"
#include "startup/roots/StartupSequence.h"
#include "userdata/SessionHistoryRecord.h"

namespace tobrins::ads {
class CampaignsService;
}
namespace tobrins::adventure {
class IAdventureProgressProvider;
}
namespace tobrins::analytics {
class AddressablesAnalytics;
class AnalyticsAdaptersFactory;
class AnalyticsConfigLoader;
class AnalyticsMigration;
class AnrManager;
class HelpDeskService;
class AnrService;
class DesktopAppMetricaSdk;
class DesktopFirebaseAnalyticsSdk;
class IServerAnalyticsData;
class OstrelAnalytics;
class TobrinsAnalyticsController;
class TobrinsAnalyticsFillCommonFields;
class TobrinsInitializeAnalyticsController;
}  // namespace tobrins::analytics
namespace tobrins::balance {
class EventInfoProvider;
}
namespace tobrins::common {
class AddressablesLocalizationService;
class AddressablesManagementService;
class IScheduler;
class InstalledPackagesExtension;
struct LocaleData;
class RoutineRunner;
class SecondTickerService;
class TextRendererRegistry;
class TobrinTextSettings;
}  // namespace tobrins::common
namespace tobrins::config {
class AppConfigProvider;
class FirebaseRemoteConfigContainer;
class FirebaseRemoteConfigsService;
class IRemoteConfigClient;
class IServerRemoteConfigsPayloadReader;
class WorkersAbTestService;
}  // namespace tobrins::config
namespace tobrins::events {
class CoolnessService;
class EventsHistory;
class IEventConfigsLoader;
class IEventContent;
class EventsService;
class OldCoolnessService;
class RealRatingService;
}  // namespace tobrins::events
namespace tobrins::field {
class ICardsResourceProvider;
class IElixirResourceProvider;
class ISoftResourceProvider;
class LevelDataContainer;
}  // namespace tobrins::field
namespace tobrins::field::view {
class AudioSystem;
class VibrationController;
class IAudioDataLoader;
}  // namespace tobrins::field::view
namespace tobrins::platform::assets {
class LocalContentDelivery;
}
namespace tobrins::platform::device {
class DesktopVibrator;
}
namespace tobrins::platform::http {
class CurlHttpClient;
}
namespace tobrins::server {
class AuthorizationService;
class ClientController;
class ConnectionChecker;
class DeepLinkService;
class IAuthorizationStateProvider;
class IProfileComparator;
class ISessionPlayerData;
class ServerContext;
class SessionClientDataProvider;
class IProfileSaveDataSource;
class ProgressAndAuthManager;
class RemoveProgressService;
class ResendService;
class SaveProfileAnalyticsProvider;
class ServerProfileManager;
class ServerProfileService;
class ServerTimeSynchronizer;
class TobrinsServer;
class IKeysAndCrownsStartSource;
class TransactionSender;
}  // namespace tobrins::server
namespace tobrins::state {
class ServerRemoteConfigsService;
class ServerRemoteConfigsUpdateHandler;
class AbTestService;
class AddressablesConfigsService;
class AddressablesService;
class BalanceVersionService;
class ConfigGroupProvider;
class EventConfigContainer;
class GlobalAddressablesPack;
class GlobalAppConfigsContainer;
class GlobalConfigContainer;
class GlobalUserDataContainer;
class OldRotationService;
class RotationService;
class SpecificConfigContainer;
class UserDataContainer;
}  // namespace tobrins::state
namespace tobrins::userdata {
class ServerCacheDataContainer;
class AppMetricaSessionDataController;
class IAbTestsDataProvider;
class IAudioSettings;
class ICompassResourceProvider;
class IConeResourceProvider;
class ICoolnessDataProvider;
class ICrownResourceProvider;
class ICrystalResourceProvider;
class ICurrentDayDataProvider;
class IGdprDataProvider;
class IHammerResourceProvider;
class IHardResourceProvider;
class IHiddenMagicPointsResourceProvider;
class IIAPDataProvider;
class IJettonsResourceProvider;
class IKeyResourceProvider;
class ILegendaryItemsResourceProvider;
class IMagicLevelResourceProvider;
class IMechanicsDataProvider;
class IMysteryPageResourceProvider;
class INoAdsDataProvider;
class IRareItemsResourceProvider;
class IRotationDataProvider;
class IStatisticsDataProvider;
class InstallTimeService;
class ProgressRestoreService;
class RemoteActionsControlService;
class SessionPlayTimeMarks;
class UserDataSaver;
}  // namespace tobrins::userdata
namespace tobrins::ui {
class UIBlockerService;
class UIProvider;
}  // namespace tobrins::ui
namespace tobrins::ui::window::loading {
class MainLoadingWindowProvider;
}
namespace tobrins::ui::popup::diskspace {
class DiskSpaceController;
class DiskSpacePopupProvider;
}  // namespace tobrins::ui::popup::diskspace
namespace tobrins::ui::debug {
class DebugConsoleContainer;
class FpsCounterAndInfo;
}  // namespace tobrins::ui::debug
namespace tobrins::ui::popup::gdpr {
class GDPRPopupController;
class GDPRPopupProvider;
}  // namespace tobrins::ui::popup::gdpr
namespace tobrins::ui::popup::startupchecks {
class ForceUpdatePopupProvider;
class TechnicalWorkPopupProvider;
}  // namespace tobrins::ui::popup::startupchecks

namespace tobrins::startup {

class ApplicationEventsService;
class ApplicationLoader;
class AppTrackingTransparencyService;
class ApproveService;
class BasicInfoLogger;
class BuildConfigService;
class ContentLevelSets;
class CurrentDayService;
class FirstLoadInfo;
class FpsCounterAndInfoService;
class ForceUpdateController;
class GameSceneLoader;
class GlobalSdkBridges;
class GlobalUserDataSyncHelper;
class HardResourceValueLoader;
class HiddenMagicPointsMigrationService;
class HistoricalProcessExitReasonsService;
class InAppUpdateService;
class KeysMigrate;
class LoadingScreenController;
class LoadingWindowController;
class LogHandler;
class LogHandlerLoader;
class MigrateRareItems;
class PlayerProgressIssueDebuggingService;
class ReloadService;
class SchedulerService;
class TechWorkController;

}  // namespace tobrins::startup

namespace tobrins::startup {

// The global composition root: one object, kept across scene loads, that builds by hand every
// service living for the whole run, in one fixed order, owns them until the process ends and runs
// their ordered start-up. Each service gets what it needs as constructor arguments, taken from the
// services built before it. The game scene's root reaches them through Instance().
//
// Services are reached through getters named after their types; an interface getter returns the
// object that implements it (the global records answer for twenty of them).
class ProjectContext final : public platform::engine::Behaviour, public IContext {
public:
    // What the root's template sets: the documents it is built with and where the content is.
    struct Template {
        // The string table the application carries; the content's newer table replaces it later.
        std::shared_ptr<common::LocaleData> LocaleData;
        std::shared_ptr<state::GlobalAddressablesPack> GlobalAddressables;
        startup::CodeVersionConfig CodeVersionConfig;
        // The content pack: the build manifest and the built-in resources ("build") are in it.
        std::filesystem::path ContentDirectory;
        // Where the prepared progress archives ship.
        std::filesystem::path PackagedFilesDirectory;
        // The game server's base address from the application config; empty: the game runs offline.
        std::string GameServerUri;
        // How far a server's time may lie from the device clock before it is refused; none: the
        // clock synchronisation's own bound.
        std::optional<std::int64_t> MaxServerClockSkewSeconds;
        // The longest answer body taken from the game server; none: the HTTP client's own limit.
        std::optional<std::size_t> MaxServerAnswerBytes;
        // Someone can answer the start-up's popups (a window is open); a run without cannot be held
        // for an answer.
        bool PlayerCanAnswer = false;
        // The testers' overlay of the frame rate and the build.
        bool ShowFpsOverlay = false;
        // Nobody plays the run (a headless one): it enters the live event once in the run, as soon as
        // the event can be played, so that such a run covers the event too.
        bool EntersAvailableEvent = false;
        // The makers' pages of the consent popup.
        std::string TermsOfUseUrl = "https://tobrins.example.com/terms-of-use";
        std::string PrivacyPolicyUrl = "https://tobrins.example.com/privacy-policy";
        // The store's page where the player manages the subscriptions.
        std::string SubscriptionsUrl = "https://tobrins.example.com/subscriptions";
        // The remote-configuration client; none: the desktop client over the application config's
        // address.
        std::shared_ptr<config::IRemoteConfigClient> RemoteConfigClient;

        // The template of the content pack at the directory, read now through the current asset
        // loader. A document that cannot be read is logged and stays empty.
        static Template FromContent(const std::filesystem::path& contentDirectory);
        // The game server the pack's application config names; empty when it names none or cannot
        // be read.
        static std::string ReadGameServerUri(const state::GlobalAddressablesPack* pack);
    };

    explicit ProjectContext(Template rootTemplate);
    ~ProjectContext() override;
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // The root of the run; nullptr before Bootstrap and after the root is gone.
    static ProjectContext* Instance();
    static void SetInstance(ProjectContext* root);

    // The whole start-up: makes this the root of the run, sets up the string tables, builds the
    // services and runs Initialize. Completed: the root is initialised and ticks. Stopped: the
    // start-up ended early because the game quits (a restored progress); nothing of the game may
    // run on. A construction or a step that fails fails the task; the failure is logged with its
    // step and the root never ticks.
    platform::task::Task<StartupOutcome> Bootstrap();
    // The same with the boot scene's loading window, which shows the progress from then on and
    // moves under the interface's loading root.
    platform::task::Task<StartupOutcome> Bootstrap(
        ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow);

    // Builds every service in its place of the order. Once per root; Bootstrap calls it.
    void InitializeBindings();
    // The ordered start-up of the services; each progress step moves the loading bar by 1/43.
    platform::task::Task<StartupOutcome> Initialize();

    bool IsInitialized() const { return isInitialized_; }
    // The start-up waits for an answer of the game server or the remote configuration now (the
    // clock's synchronisation, the sign-in, the configuration's fetch).
    bool StartupAwaitsServer() const;
    bool EntersAvailableEvent() const { return template_.EntersAvailableEvent; }
    const std::string& TermsOfUseUrl() const { return template_.TermsOfUseUrl; }
    const std::string& PrivacyPolicyUrl() const { return template_.PrivacyPolicyUrl; }
    const std::string& SubscriptionsUrl() const { return template_.SubscriptionsUrl; }
    const StartupProgress& Progress() const { return progress_; }
    // The sequence Initialize runs, and the part of it that brings up the content services;
    // nullptr before.
    const StartupSequence* StartupSteps() const { return startupSequence_.get(); }
    const StartupSequence* RemoteServicesSteps() const { return remoteServicesSequence_.get(); }

    common::RoutineRunner& RoutineRunner() const { return Required(routineRunner_, "RoutineRunner"); }
    const std::shared_ptr<state::GlobalAddressablesPack>& GlobalAddressablesPack() const {
        return template_.GlobalAddressables;
    }
    const startup::CodeVersionConfig& CodeVersionConfig() const { return template_.CodeVersionConfig; }
    analytics::AnrManager& AnrManager() const { return Required(anrManager_, "AnrManager"); }
    userdata::UserDataSaver& UserDataSaver() const { return Required(userDataSaver_, "UserDataSaver"); }
    startup::PlayerProgressIssueDebuggingService& PlayerProgressIssueDebuggingService() const {
        return Required(playerProgressIssueDebuggingService_, "PlayerProgressIssueDebuggingService");
    }
    // The third-party SDK bridges and the help desk.
    GlobalSdkBridges& SdkBridges() const { return Required(sdkBridges_, "GlobalSdkBridges"); }
    userdata::AppMetricaSessionDataController& AppMetricaSessionDataController() const {
        return Required(appMetricaSessionDataController_, "AppMetricaSessionDataController");
    }
    server::ConnectionChecker& ConnectionChecker() const {
        return Required(connectionChecker_, "ConnectionChecker");
    }
    server::TobrinsServer& TobrinsServer() const { return Required(tobrinsServer_, "TobrinsServer"); }
    server::TransactionSender& TransactionSender() const {
        return Required(transactionSender_, "TransactionSender");
    }
    server::ServerTimeSynchronizer& ServerTime() const { return Required(serverTime_, "ServerTime"); }
    startup::ApplicationEventsService& ApplicationEventsService() const {
        return Required(applicationEventsService_, "ApplicationEventsService");
    }
    common::AddressablesManagementService& AddressablesManagementService() const {
        return Required(addressablesManagementService_, "AddressablesManagementService");
    }
    state::AddressablesConfigsService& AddressablesConfigsService() const {
        return Required(addressablesConfigsService_, "AddressablesConfigsService");
    }
    state::AddressablesService& AddressablesService() const {
        return Required(addressablesService_, "AddressablesService");
    }
    state::GlobalAppConfigsContainer& GlobalAppConfigsContainer() const {
        return Required(globalAppConfigsContainer_, "GlobalAppConfigsContainer");
    }
    common::AddressablesLocalizationService& AddressablesLocalizationService() const {
        return Required(addressablesLocalizationService_, "AddressablesLocalizationService");
    }
    config::AppConfigProvider& AppConfigProvider() const {
        return Required(appConfigProvider_, "AppConfigProvider");
    }
    config::IRemoteConfigClient& RemoteConfigClient() const {
        return Required(remoteConfigClient_.get(), "RemoteConfigClient");
    }
    config::FirebaseRemoteConfigsService& FirebaseRemoteConfigsService() const {
        return Required(firebaseRemoteConfigsService_, "FirebaseRemoteConfigsService");
    }
    config::FirebaseRemoteConfigContainer& FirebaseRemoteConfigContainer() const {
        return Required(firebaseRemoteConfigContainer_, "FirebaseRemoteConfigContainer");
    }
    userdata::ServerCacheDataContainer& CacheDataContainer() const {
        return Required(cacheDataContainer_, "CacheDataContainer");
    }
    state::ServerRemoteConfigsService& ServerRemoteConfigsService() const {
        return Required(serverRemoteConfigsService_, "ServerRemoteConfigsService");
    }
    state::ServerRemoteConfigsUpdateHandler& ServerRemoteConfigsUpdateHandler() const {
        return Required(serverRemoteConfigsUpdateHandler_, "ServerRemoteConfigsUpdateHandler");
    }
    ui::popup::startupchecks::ForceUpdatePopupProvider& ForceUpdatePopupProvider() const {
        return Required(forceUpdatePopupProvider_, "ForceUpdatePopupProvider");
    }
    ui::popup::startupchecks::TechnicalWorkPopupProvider& TechnicalWorkPopupProvider() const {
        return Required(technicalWorkPopupProvider_, "TechnicalWorkPopupProvider");
    }
    startup::TechWorkController& TechWorkController() const {
        return Required(techWorkController_, "TechWorkController");
    }
    startup::InAppUpdateService& InAppUpdateService() const {
        return Required(inAppUpdateService_, "InAppUpdateService");
    }
    startup::ForceUpdateController& ForceUpdateController() const {
        return Required(forceUpdateController_, "ForceUpdateController");
    }
    userdata::RemoteActionsControlService& RemoteActionsControlService() const {
        return Required(remoteActionsControlService_, "RemoteActionsControlService");
    }
    common::SecondTickerService& SecondTickerService() const {
        return Required(secondTickerService_, "SecondTickerService");
    }
    common::InstalledPackagesExtension& InstalledPackagesExtension() const {
        return Required(installedPackagesExtension_, "InstalledPackagesExtension");
    }
    startup::LogHandler& LogHandler() const { return Required(logHandler_, "LogHandler"); }
    userdata::InstallTimeService& InstallTimeService() const {
        return Required(installTimeService_, "InstallTimeService");
    }
    startup::BuildConfigService& BuildConfigService() const {
        return Required(buildConfigService_, "BuildConfigService");
    }
    startup::HistoricalProcessExitReasonsService& HistoricalProcessExitReasonsService() const {
        return Required(historicalProcessExitReasonsService_, "HistoricalProcessExitReasonsService");
    }
    field::view::IAudioDataLoader& IAudioDataLoader() const;
    config::WorkersAbTestService& WorkersAbTestService() const {
        return Required(workersAbTestService_, "WorkersAbTestService");
    }
    startup::ApplicationLoader& ApplicationLoader() const {
        return Required(applicationLoader_, "ApplicationLoader");
    }
    startup::SchedulerService& SchedulerService() const {
        return Required(schedulerService_, "SchedulerService");
    }
    common::IScheduler& IScheduler() const;

    state::GlobalUserDataContainer& GlobalUserDataContainer() const {
        return Required(globalUserDataContainer_, "GlobalUserDataContainer");
    }
    userdata::IAudioSettings& IAudioSettings() const;
    userdata::IAbTestsDataProvider& IAbTestsDataProvider() const;
    userdata::IRotationDataProvider& IRotationDataProvider() const;
    userdata::IMechanicsDataProvider& IMechanicsDataProvider() const;
    userdata::ICurrentDayDataProvider& ICurrentDayDataProvider() const;
    userdata::IKeyResourceProvider& IKeyResourceProvider() const;
    userdata::ICoolnessDataProvider& IICoolnessDataProvider() const;
    userdata::IHiddenMagicPointsResourceProvider& IHiddenMagicPointsResourceProvider() const;
    userdata::ICrownResourceProvider& ICrownResourceProvider() const;
    userdata::IGdprDataProvider& IGdprDataProvider() const;
    userdata::INoAdsDataProvider& INoAdsDataProvider() const;
    adventure::IAdventureProgressProvider& IAdventureProgressProvider() const;
    userdata::IMysteryPageResourceProvider& IMysteryPageResourceProvider() const;
    userdata::IMagicLevelResourceProvider& IMagicLevelResourceProvider() const;
    userdata::ILegendaryItemsResourceProvider& ILegendaryItemsResourceProvider() const;
    userdata::IRareItemsResourceProvider& IRareItemsResourceProvider() const;
    userdata::ICrystalResourceProvider& ICrystalResourceProvider() const;
    userdata::IHardResourceProvider& IHardResourceProvider() const;
    userdata::IIAPDataProvider& IIAPDataProvider() const;
    userdata::ICompassResourceProvider& ICompassResourceProvider() const;
    userdata::IHammerResourceProvider& IHammerResourceProvider() const;
    userdata::IStatisticsDataProvider& IStatisticsDataProvider() const;

    state::ConfigGroupProvider& ConfigGroupProvider() const {
        return Required(configGroupProvider_, "ConfigGroupProvider");
    }
    state::GlobalConfigContainer& GlobalConfigContainer() const {
        return Required(globalConfigContainer_, "GlobalConfigContainer");
    }
    ads::CampaignsService& CampaignsService() const {
        return Required(campaignsService_, "CampaignsService");
    }
    state::SpecificConfigContainer& SpecificConfigContainer() const {
        return Required(specificConfigContainer_, "SpecificConfigContainer");
    }
    state::UserDataContainer& UserDataContainer() const {
        return Required(userDataContainer_, "UserDataContainer");
    }
    field::ISoftResourceProvider& ISoftResourceProvider() const;
    userdata::IConeResourceProvider& IConeResourceProvider() const;
    field::IElixirResourceProvider& IElixirResourceProvider() const;
    field::ICardsResourceProvider& ICardsResourceProvider() const;
    userdata::IJettonsResourceProvider& IJettonsResourceProvider() const;

    state::EventConfigContainer& EventConfigContainer() const {
        return Required(eventConfigContainer_, "EventConfigContainer");
    }
    events::OldCoolnessService& OldCoolnessService() const {
        return Required(oldCoolnessService_, "OldCoolnessService");
    }
    state::OldRotationService& OldRotationService() const {
        return Required(oldRotationService_, "OldRotationService");
    }
    state::RotationService& RotationService() const { return Required(rotationService_, "RotationService"); }
    events::EventsService& EventsService() const { return Required(eventsService_, "EventsService"); }
    events::RealRatingService& RealRatingService() const {
        return Required(realRatingService_, "RealRatingService");
    }
    events::EventsHistory& EventsHistory() const { return Required(eventsHistory_, "EventsHistory"); }
    events::CoolnessService& CoolnessService() const { return Required(coolnessService_, "CoolnessService"); }
    startup::BasicInfoLogger& BasicInfoLogger() const {
        return Required(basicInfoLogger_, "BasicInfoLogger");
    }
    startup::LogHandlerLoader& LogHandlerLoader() const {
        return Required(logHandlerLoader_, "LogHandlerLoader");
    }
    server::ServerContext& ServerContext() const { return Required(serverContext_, "ServerContext"); }
    // The server copy of the save folders, packed and applied; no state of its own.
    server::ServerProfileService& ServerProfileService() const {
        return Required(serverProfileService_, "ServerProfileService");
    }
    // The session each game start describes.
    server::SessionClientDataProvider& SessionClientDataProvider() const {
        return Required(sessionClientDataProvider_, "SessionClientDataProvider");
    }
    // Sign-in at the game server; the desktop has none of the providers' platform services.
    server::AuthorizationService& AuthorizationService() const {
        return Required(authorizationService_, "AuthorizationService");
    }
    server::IAuthorizationStateProvider& IAuthorizationStateProvider() const;
    // The server copy of the save, sent at save points; the scene root subscribes its save points.
    server::ServerProfileManager& ServerProfileManager() const {
        return Required(serverProfileManager_, "ServerProfileManager");
    }
    // Which progress the player keeps around every sign-in; it alone applies a sign-in.
    server::ProgressAndAuthManager& ProgressAndAuthManager() const {
        return Required(progressAndAuthManager_, "ProgressAndAuthManager");
    }
    // The player's removal of the progress: its request, its cancel window and the wipe at start.
    server::RemoveProgressService& RemoveProgressService() const {
        return Required(removeProgressService_, "RemoveProgressService");
    }
    // The links the game is opened with; the codes of the game's web domain are bound to the player.
    server::DeepLinkService& DeepLinkService() const { return Required(deepLinkService_, "DeepLinkService"); }
    server::SaveProfileAnalyticsProvider& SaveProfileAnalyticsProvider() const {
        return Required(saveProfileAnalyticsProvider_, "SaveProfileAnalyticsProvider");
    }
    // Sends again what did not reach the server, when the connection or the sign-in returns.
    server::ResendService& ResendService() const { return Required(resendService_, "ResendService"); }
    // The own analytics client; null until the start-up has reached it.
    analytics::OstrelAnalytics* OstrelAnalytics() const { return ostrelAnalytics_.get(); }
    startup::MigrateRareItems& MigrateRareItems() const {
        return Required(migrateRareItems_, "MigrateRareItems");
    }
    analytics::TobrinsInitializeAnalyticsController& TobrinsInitializeAnalyticsController() const {
        return Required(tobrinsInitializeAnalyticsController_, "TobrinsInitializeAnalyticsController");
    }
    analytics::AnalyticsConfigLoader& AnalyticsConfigLoader() const {
        return Required(analyticsConfigLoader_, "AnalyticsConfigLoader");
    }
    analytics::AnalyticsAdaptersFactory& AnalyticsAdaptersFactory() const {
        return Required(analyticsAdaptersFactory_, "AnalyticsAdaptersFactory");
    }
    analytics::TobrinsAnalyticsFillCommonFields& TobrinsAnalyticsFillCommonFields() const {
        return Required(tobrinsAnalyticsFillCommonFields_, "TobrinsAnalyticsFillCommonFields");
    }
    analytics::AnalyticsMigration& AnalyticsMigration() const {
        return Required(analyticsMigration_, "AnalyticsMigration");
    }
    analytics::AddressablesAnalytics& AddressablesAnalytics() const {
        return Required(addressablesAnalytics_, "AddressablesAnalytics");
    }
    analytics::AnrService& AnrService() const { return Required(anrService_, "AnrService"); }
    analytics::TobrinsAnalyticsController& TobrinsAnalyticsController() const {
        return Required(tobrinsAnalyticsController_, "TobrinsAnalyticsController");
    }
    startup::ApproveService& ApproveService() const { return Required(approveService_, "ApproveService"); }
    state::BalanceVersionService& BalanceVersionService() const {
        return Required(balanceVersionService_, "BalanceVersionService");
    }
    startup::GlobalUserDataSyncHelper& GlobalUserDataSyncHelper() const {
        return Required(globalUserDataSyncHelper_, "GlobalUserDataSyncHelper");
    }
    state::AbTestService& AbTestService() const { return Required(abTestService_, "AbTestService"); }
    balance::EventInfoProvider& EventInfoProvider() const {
        return Required(eventInfoProvider_, "EventInfoProvider");
    }
    field::LevelDataContainer& LevelDataContainer() const {
        return Required(levelDataContainer_, "LevelDataContainer");
    }
    startup::GameSceneLoader& GameSceneLoader() const {
        return Required(gameSceneLoader_, "GameSceneLoader");
    }
    startup::ReloadService& ReloadService() const { return Required(reloadService_, "ReloadService"); }
    startup::CurrentDayService& CurrentDayService() const {
        return Required(currentDayService_, "CurrentDayService");
    }
    startup::KeysMigrate& KeysMigrate() const { return Required(keysMigrate_, "KeysMigrate"); }
    startup::HardResourceValueLoader& HardResourceValueLoader() const {
        return Required(hardResourceValueLoader_, "HardResourceValueLoader");
    }
    userdata::ProgressRestoreService& ProgressRestoreService() const {
        return Required(progressRestoreService_, "ProgressRestoreService");
    }
    startup::FirstLoadInfo& FirstLoadInfo() const { return Required(firstLoadInfo_, "FirstLoadInfo"); }
    field::view::AudioSystem& AudioSystem() const { return Required(audioSystem_, "AudioSystem"); }
    field::view::VibrationController& VibrationController() const {
        return Required(vibrationController_, "VibrationController");
    }
    // The interface roots and the input blocker live for the whole run.
    ui::UIProvider& UIProvider() const { return Required(uiProvider_, "UIProvider"); }
    ui::UIBlockerService& UIBlockerService() const { return Required(uiBlockerService_, "UIBlockerService"); }
    analytics::HelpDeskService& HelpDeskService() const {
        return Required(helpDeskService_, "HelpDeskService");
    }
    startup::LoadingWindowController& LoadingWindowController() const {
        return Required(loadingWindowController_, "LoadingWindowController");
    }
    startup::LoadingScreenController& LoadingScreenController() const {
        return Required(loadingScreenController_, "LoadingScreenController");
    }
    ui::popup::gdpr::GDPRPopupProvider& GDPRPopupProvider() const {
        return Required(gdprPopupProvider_, "GDPRPopupProvider");
    }
    ui::popup::diskspace::DiskSpacePopupProvider& DiskSpacePopupProvider() const {
        return Required(diskSpacePopupProvider_, "DiskSpacePopupProvider");
    }
    ui::popup::gdpr::GDPRPopupController& GDPRPopupController() const {
        return Required(gdprPopupController_, "GDPRPopupController");
    }
    ui::popup::diskspace::DiskSpaceController& DiskSpaceController() const {
        return Required(diskSpaceController_, "DiskSpaceController");
    }
    // The testers' overlay; null unless the template asks for it.
    ui::debug::FpsCounterAndInfo* FpsCounterAndInfo() const { return fpsCounterAndInfo_; }
    ui::debug::DebugConsoleContainer& DebugConsoleContainer() const {
        return Required(debugConsoleContainer_, "DebugConsoleContainer");
    }
    // The text renderer's extra fonts and materials; the pack names none beyond the renderer's own.
    common::TextRendererRegistry& TextRendererRegistry() const {
        return Required(textRendererRegistry_, "TextRendererRegistry");
    }
    common::TobrinTextSettings& TobrinTextSettings() const {
        return Required(tobrinTextSettings_, "TobrinTextSettings");
    }
    startup::HiddenMagicPointsMigrationService& HiddenMagicPointsMigrationService() const {
        return Required(hiddenMagicPointsMigrationService_, "HiddenMagicPointsMigrationService");
    }
    startup::AppTrackingTransparencyService& AppTrackingTransparencyService() const {
        return Required(appTrackingTransparencyService_, "AppTrackingTransparencyService");
    }
    // The play time of this run already counted; kept for the whole run, across reloads.
    userdata::SessionPlayTimeMarks& SessionPlayTimeMarks() const {
        return Required(sessionPlayTimeMarks_, "SessionPlayTimeMarks");
    }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    template <typename T>
    static T& Required(const std::unique_ptr<T>& service, const char* name) {
        return RequiredService(service, "the global root", name);
    }
    template <typename T>
    static T& Required(T* service, const char* name) {
        return RequiredService(service, "the global root", name);
    }

    void InitializeLocale();
    void BuildStartupPopups();
    platform::task::Task<> RunBootstrap();
    // The own analytics client, started with the collector of the application config (none: its
    // events stay on the device), and its end with the application.
    void StartOwnAnalytics();
    // The application configs, then the own analytics client they name the collector of: the
    // client starts within that step, as no step of its own stands in the start-up.
    platform::task::Task<> InitializeAppConfigsAndOwnAnalytics();
    void StopOwnAnalytics();
    // Ends every game-server request in flight and refuses the later ones, while every service
    // that awaits them still exists: a save, sign-in or claim cut short by the quit runs its
    // failure path on live services, and none is resumed later by a client that goes after the
    // session state it writes to. On quitting and when the root goes; once is enough.
    void EndServerTraffic();
    // The analytics services (the configuration, the common fields, the back ends, the start-up and
    // game analytics and the watchdog's reports), built after the services they read.
    void BuildAnalytics();
    // With no analytics configuration the back ends stay off and the start-up goes on.
    void InitializeAdaptersFactory();
    platform::task::Task<> InitializeTobrinsAnalytics();
    void BuildStartupSequence();
    // The HTTP client, the connection check and the game-server client, online when the template
    // names a game server.
    void BuildGameServerClient();
    // The session description and the sign-in service, once the records and the server context exist.
    void BuildAccounts();
    // After the start-up checks: it hands the server's remote actions to their service.
    void BuildProgressAndAuthManager();
    // Before the progress manager, which reports refused game starts to it.
    void BuildProgressRemoval();
    // After the progress manager, whose sign-in state they follow.
    void BuildDeepLinksAndResend();
    // The live event's rating client, over the transaction sender and the server context.
    void BuildRealRating();
    platform::task::Task<> InitializeRealRating();
    // The application config before the content, and the remote configuration over it.
    void BuildRemoteConfiguration();
    // The server configs over the config containers and the reload service.
    void BuildServerRemoteConfigs();
    // The maintenance, in-app update and forced-update checks with their popups, and the remote
    // actions.
    void BuildStartupChecks();
    // The remote-services step's check of the remote content block list: whether remote content
    // must not be loaded.
    bool IsRemoteContentUpdateDisabled() const;
    // Adopts the content's application config; when it brings a new address of remote values,
    // they are fetched and activated before the start-up goes on.
    platform::task::Task<> AdoptContentAppConfig();
    // Gives the watchdog the remote "anr_manager_config" as the container last read it.
    void ApplyAnrRemoteConfig();
    platform::task::Task<> LoadRemoteServices();
    platform::task::Task<> ValidateLevels();
    // Started in the start-up and awaited a few steps later.
    platform::task::Task<> InitializeEventsService();
    platform::task::Task<> CheckToRestore();

    Template template_;
    bool isInitialized_ = false;
    bool bindingsBuilt_ = false;
    // Whether the remote configuration blocks the remote content of this start.
    bool disableLoadingRemotes_ = false;
    StartupProgress progress_;

    // The services, in the order they are built; they go in the reverse order.
    common::RoutineRunner* routineRunner_ = nullptr;
    std::unique_ptr<analytics::AnrManager> anrManager_;
    std::unique_ptr<userdata::UserDataSaver> userDataSaver_;
    std::unique_ptr<startup::PlayerProgressIssueDebuggingService> playerProgressIssueDebuggingService_;
    std::unique_ptr<userdata::AppMetricaSessionDataController> appMetricaSessionDataController_;
    std::unique_ptr<GlobalSdkBridges> sdkBridges_;
    // Before the services that send through them, so that those go first.
    std::unique_ptr<platform::http::CurlHttpClient> httpClient_;
    std::unique_ptr<server::ClientController> clientController_;
    std::unique_ptr<server::ConnectionChecker> connectionChecker_;
    std::unique_ptr<server::TobrinsServer> tobrinsServer_;
    std::unique_ptr<server::TransactionSender> transactionSender_;
    std::unique_ptr<server::ServerTimeSynchronizer> serverTime_;
    std::unique_ptr<startup::ApplicationEventsService> applicationEventsService_;
    std::unique_ptr<platform::assets::LocalContentDelivery> contentDelivery_;
    std::unique_ptr<common::AddressablesManagementService> addressablesManagementService_;
    std::unique_ptr<state::AddressablesConfigsService> addressablesConfigsService_;
    std::unique_ptr<state::AddressablesService> addressablesService_;
    std::unique_ptr<state::GlobalAppConfigsContainer> globalAppConfigsContainer_;
    std::unique_ptr<common::AddressablesLocalizationService> addressablesLocalizationService_;
    std::unique_ptr<config::AppConfigProvider> appConfigProvider_;
    std::unique_ptr<platform::http::CurlHttpClient> remoteConfigHttpClient_;
    std::shared_ptr<config::IRemoteConfigClient> remoteConfigClient_;
    std::unique_ptr<config::FirebaseRemoteConfigsService> firebaseRemoteConfigsService_;
    std::unique_ptr<config::FirebaseRemoteConfigContainer> firebaseRemoteConfigContainer_;
    std::unique_ptr<userdata::ServerCacheDataContainer> cacheDataContainer_;
    std::unique_ptr<common::SecondTickerService> secondTickerService_;
    std::unique_ptr<common::InstalledPackagesExtension> installedPackagesExtension_;
    std::unique_ptr<startup::LogHandler> logHandler_;
    std::unique_ptr<userdata::InstallTimeService> installTimeService_;
    std::unique_ptr<startup::BuildConfigService> buildConfigService_;
    std::unique_ptr<startup::HistoricalProcessExitReasonsService> historicalProcessExitReasonsService_;
    std::unique_ptr<config::WorkersAbTestService> workersAbTestService_;
    std::unique_ptr<startup::ApplicationLoader> applicationLoader_;
    std::unique_ptr<startup::SchedulerService> schedulerService_;
    std::unique_ptr<state::GlobalUserDataContainer> globalUserDataContainer_;
    std::unique_ptr<state::ConfigGroupProvider> configGroupProvider_;
    std::unique_ptr<state::GlobalConfigContainer> globalConfigContainer_;
    std::unique_ptr<ads::CampaignsService> campaignsService_;
    std::unique_ptr<state::SpecificConfigContainer> specificConfigContainer_;
    std::unique_ptr<state::UserDataContainer> userDataContainer_;
    std::unique_ptr<state::EventConfigContainer> eventConfigContainer_;
    std::unique_ptr<events::CoolnessService> coolnessService_;
    std::unique_ptr<events::OldCoolnessService> oldCoolnessService_;
    std::unique_ptr<state::OldRotationService> oldRotationService_;
    std::unique_ptr<state::RotationService> rotationService_;
    std::unique_ptr<events::IEventConfigsLoader> eventsServiceConfigsLoader_;
    std::unique_ptr<events::IEventContent> eventsServiceContent_;
    std::unique_ptr<events::EventsService> eventsService_;
    std::unique_ptr<events::EventsHistory> eventsHistory_;
    std::unique_ptr<startup::BasicInfoLogger> basicInfoLogger_;
    std::unique_ptr<startup::LogHandlerLoader> logHandlerLoader_;
    std::unique_ptr<server::ServerContext> serverContext_;
    std::unique_ptr<server::ServerProfileService> serverProfileService_;
    std::unique_ptr<server::ISessionPlayerData> sessionPlayerData_;
    std::unique_ptr<server::SessionClientDataProvider> sessionClientDataProvider_;
    std::unique_ptr<server::AuthorizationService> authorizationService_;
    std::unique_ptr<server::IProfileSaveDataSource> profileSaveData_;
    std::unique_ptr<server::ServerProfileManager> serverProfileManager_;
    std::unique_ptr<server::IProfileComparator> profileComparator_;
    std::unique_ptr<server::RemoveProgressService> removeProgressService_;
    std::unique_ptr<server::ProgressAndAuthManager> progressAndAuthManager_;
    std::unique_ptr<server::DeepLinkService> deepLinkService_;
    std::unique_ptr<server::SaveProfileAnalyticsProvider> saveProfileAnalyticsProvider_;
    std::unique_ptr<server::ResendService> resendService_;
    std::unique_ptr<startup::MigrateRareItems> migrateRareItems_;
    std::unique_ptr<analytics::TobrinsInitializeAnalyticsController> tobrinsInitializeAnalyticsController_;
    std::unique_ptr<startup::ApproveService> approveService_;
    std::unique_ptr<state::BalanceVersionService> balanceVersionService_;
    std::unique_ptr<startup::GlobalUserDataSyncHelper> globalUserDataSyncHelper_;
    std::unique_ptr<state::AbTestService> abTestService_;
    std::unique_ptr<balance::EventInfoProvider> eventInfoProvider_;
    std::unique_ptr<ContentLevelSets> contentLevelSets_;
    std::unique_ptr<field::LevelDataContainer> levelDataContainer_;
    std::unique_ptr<startup::GameSceneLoader> gameSceneLoader_;
    std::unique_ptr<startup::ReloadService> reloadService_;
    std::unique_ptr<config::IServerRemoteConfigsPayloadReader> serverRemoteConfigsPayloadReader_;
    std::unique_ptr<state::ServerRemoteConfigsService> serverRemoteConfigsService_;
    std::unique_ptr<state::ServerRemoteConfigsUpdateHandler> serverRemoteConfigsUpdateHandler_;
    // On the popup layer over the loading screen, for the whole run.
    ui::popup::startupchecks::ForceUpdatePopupProvider* forceUpdatePopupProvider_ = nullptr;
    ui::popup::startupchecks::TechnicalWorkPopupProvider* technicalWorkPopupProvider_ = nullptr;
    std::unique_ptr<startup::TechWorkController> techWorkController_;
    std::unique_ptr<startup::InAppUpdateService> inAppUpdateService_;
    std::unique_ptr<startup::ForceUpdateController> forceUpdateController_;
    std::unique_ptr<userdata::RemoteActionsControlService> remoteActionsControlService_;
    std::unique_ptr<startup::CurrentDayService> currentDayService_;
    std::unique_ptr<startup::KeysMigrate> keysMigrate_;
    std::unique_ptr<startup::HardResourceValueLoader> hardResourceValueLoader_;
    std::unique_ptr<userdata::ProgressRestoreService> progressRestoreService_;
    std::unique_ptr<startup::FirstLoadInfo> firstLoadInfo_;
    std::unique_ptr<userdata::SessionPlayTimeMarks> sessionPlayTimeMarks_;
    // Its sources go first, while the assets of its clips are still there.
    std::unique_ptr<field::view::AudioSystem> audioSystem_;
    // The device has no vibrator here; the stand-in keeps the requests.
    std::unique_ptr<platform::device::DesktopVibrator> vibrator_;
    std::unique_ptr<field::view::VibrationController> vibrationController_;
    // On the root's own object.
    ui::UIProvider* uiProvider_ = nullptr;
    std::unique_ptr<ui::UIBlockerService> uiBlockerService_;
    std::unique_ptr<analytics::HelpDeskService> helpDeskService_;
    std::unique_ptr<startup::LoadingWindowController> loadingWindowController_;
    std::unique_ptr<startup::LoadingScreenController> loadingScreenController_;
    ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow_ = nullptr;
    // The start-up's popups, on the interface's topmost layer; the consent popup goes once accepted.
    ui::popup::gdpr::GDPRPopupProvider* gdprPopupProvider_ = nullptr;
    ui::popup::diskspace::DiskSpacePopupProvider* diskSpacePopupProvider_ = nullptr;
    std::unique_ptr<ui::popup::gdpr::GDPRPopupController> gdprPopupController_;
    std::unique_ptr<ui::popup::diskspace::DiskSpaceController> diskSpaceController_;
    std::unique_ptr<startup::AppTrackingTransparencyService> appTrackingTransparencyService_;
    std::unique_ptr<startup::HiddenMagicPointsMigrationService> hiddenMagicPointsMigrationService_;
    std::unique_ptr<ui::debug::DebugConsoleContainer> debugConsoleContainer_;
    std::unique_ptr<common::TextRendererRegistry> textRendererRegistry_;
    std::unique_ptr<common::TobrinTextSettings> tobrinTextSettings_;
    ui::debug::FpsCounterAndInfo* fpsCounterAndInfo_ = nullptr;
    std::unique_ptr<startup::FpsCounterAndInfoService> fpsCounterAndInfoService_;

    // Its uploads use its own HTTP client, which therefore goes after it.
    std::unique_ptr<platform::http::CurlHttpClient> analyticsHttpClient_;
    std::unique_ptr<analytics::OstrelAnalytics> ostrelAnalytics_;
    std::uint64_t ostrelPauseToken_ = 0;
    std::uint64_t quitToken_ = 0;

    // After the own client: they reach it until they go.
    std::unique_ptr<analytics::DesktopAppMetricaSdk> appMetricaSdk_;
    std::unique_ptr<analytics::DesktopFirebaseAnalyticsSdk> firebaseAnalyticsSdk_;
    std::unique_ptr<analytics::IServerAnalyticsData> serverAnalyticsData_;
    std::unique_ptr<analytics::AnalyticsConfigLoader> analyticsConfigLoader_;
    std::unique_ptr<analytics::AnalyticsAdaptersFactory> analyticsAdaptersFactory_;
    std::unique_ptr<analytics::TobrinsAnalyticsFillCommonFields> tobrinsAnalyticsFillCommonFields_;
    std::unique_ptr<analytics::AnalyticsMigration> analyticsMigration_;
    std::unique_ptr<analytics::AddressablesAnalytics> addressablesAnalytics_;
    std::unique_ptr<analytics::AnrService> anrService_;
    std::unique_ptr<analytics::TobrinsAnalyticsController> tobrinsAnalyticsController_;
    // The statistics' sessions as they stood before the sign-in.
    std::vector<userdata::SessionHistoryRecord> sessionHistory_;

    // It sends through the game-server client and the sender above, so it goes before them.
    std::unique_ptr<server::IKeysAndCrownsStartSource> ratingStartSource_;
    std::unique_ptr<events::RealRatingService> realRatingService_;

    // The start-up refers to the services, so it goes before them.
    std::unique_ptr<StartupSequence> startupSequence_;
    std::unique_ptr<StartupSequence> remoteServicesSequence_;
    platform::task::TaskCompletionSource<StartupOutcome> bootstrapDone_;
    platform::task::TaskCompletionSource<> eventsServiceInitialized_;
    platform::task::Task<> bootstrap_;
};

}  // namespace tobrins::startup
