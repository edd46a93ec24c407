#include "startup/roots/ProjectContext.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "ads/CampaignsService.h"
#include "analytics/AddressablesAnalytics.h"
#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsConfigLoader.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsMigration.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AnrManager.h"
#include "analytics/AnrService.h"
#include "analytics/DesktopAppMetricaSdk.h"
#include "analytics/DesktopFirebaseAnalyticsSdk.h"
#include "analytics/HelpDeskService.h"
#include "analytics/IServerAnalyticsData.h"
#include "analytics/InitialAnalyticsArguments.h"
#include "analytics/OstrelAnalytics.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "balance/EventInfoProvider.h"
#include "common/AddressablesLocalizationService.h"
#include "common/AddressablesManagementService.h"
#include "common/ErrorReporter.h"
#include "common/IScheduler.h"
#include "common/InstalledPackagesExtension.h"
#include "common/Locale.h"
#include "common/LocaleData.h"
#include "common/PlatformExtension.h"
#include "common/RoutineRunner.h"
#include "common/SecondTickerService.h"
#include "common/TobrinTextSettings.h"
#include "config/AnrManagerRemoteConfig.h"
#include "config/AppConfigProvider.h"
#include "config/FirebaseInitialArgument.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/IRemoteConfigClient.h"
#include "config/IServerRemoteConfigsPayloadReader.h"
#include "config/WorkersAbTestService.h"
#include "events/CoolnessService.h"
#include "events/EventsHistory.h"
#include "events/EventsService.h"
#include "events/EventsServiceInitialArguments.h"
#include "events/IEventConfigsLoader.h"
#include "events/IEventContent.h"
#include "events/OldCoolnessService.h"
#include "events/RealRatingService.h"
#include "field/LevelDataContainer.h"
#include "field/view/AudioSystem.h"
#include "field/view/IAudioDataLoader.h"
#include "field/view/VibrationController.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/LocalContentDelivery.h"
#include "platform/device/Vibrator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/Logger.h"
#include "server/AuthorizationService.h"
#include "server/ClientController.h"
#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/IProfileComparator.h"
#include "server/ISessionPlayerData.h"
#include "server/KeysAndCrownsStartTransaction.h"
#include "server/ProfileSaveData.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ResendService.h"
#include "server/SaveProfileAnalyticsProvider.h"
#include "server/ServerContext.h"
#include "server/ServerProfileManager.h"
#include "server/ServerProfileService.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/SessionClientDataProvider.h"
#include "server/TobrinsServer.h"
#include "server/TransactionSender.h"
#include "startup/AppTrackingTransparencyService.h"
#include "startup/ApplicationEventsService.h"
#include "startup/ApproveService.h"
#include "startup/BasicInfoLogger.h"
#include "startup/BuildConfigService.h"
#include "startup/CurrentDayService.h"
#include "startup/FirstLoadInfo.h"
#include "startup/ForceUpdateController.h"
#include "startup/HistoricalProcessExitReasonsService.h"
#include "startup/InAppUpdateService.h"
#include "startup/LogHandler.h"
#include "startup/PlayerProgressIssueDebuggingService.h"
#include "startup/SchedulerService.h"
#include "startup/TechWorkController.h"
#include "startup/roots/ApplicationLoader.h"
#include "startup/roots/ContentLevelSets.h"
#include "startup/roots/FpsCounterAndInfoService.h"
#include "startup/roots/GameSceneLoader.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/GlobalUserDataSyncHelper.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/HiddenMagicPointsMigrationService.h"
#include "startup/roots/KeysMigrate.h"
#include "startup/roots/LevelValidationManager.h"
#include "startup/roots/LoadingScreenController.h"
#include "startup/roots/LoadingWindowController.h"
#include "startup/roots/LogHandlerLoader.h"
#include "startup/roots/MigrateRareItems.h"
#include "startup/roots/ReloadService.h"
#include "state/AbTestService.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "state/ServerRemoteConfigsService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/debug/DebugConsoleContainer.h"
#include "ui/debug/FpsCounterAndInfo.h"
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/diskspace/DiskSpacePopupProvider.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/popup/gdpr/GDPRPopupProvider.h"
#include "ui/root/UIBlockerService.h"
#include "ui/root/UIProvider.h"
#include "userdata/AppMetricaSessionDataController.h"
#include "userdata/InstallTimeService.h"
#include "userdata/ProgressRestoreService.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/ServerCacheDataContainer.h"
#include "userdata/SessionPlayTimeMarks.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& ProjectContextLog() {
    static const platform::log::FeatureLog log("Startup");
    return log;
}

ProjectContext*& CurrentRoot() {
    static ProjectContext* root = nullptr;
    return root;
}

template <typename T>
std::shared_ptr<T> ReadTemplateAsset(std::string_view key) {
    try {
        return platform::assets::AssetLoader::Current().ReadAsset<T>(key);
    } catch (...) {
        ProjectContextLog().Error("The root's template has no {}: {}", key,
                                  platform::log::DescribeException(std::current_exception()));
        return nullptr;
    }
}

}  // namespace

ProjectContext::Template ProjectContext::Template::FromContent(
    const std::filesystem::path& contentDirectory) {
    Template result;
    result.LocaleData = ReadTemplateAsset<common::LocaleData>("Localisation.asset");
    result.GlobalAddressables =
        ReadTemplateAsset<state::GlobalAddressablesPack>(state::GlobalAddressablesPack::Key);
    result.CodeVersionConfig = startup::CodeVersionConfig::Load(contentDirectory);
    result.GameServerUri = ReadGameServerUri(result.GlobalAddressables.get());
    result.ContentDirectory = contentDirectory;
    result.PackagedFilesDirectory = contentDirectory / "progress";
    return result;
}

ProjectContext::ProjectContext(Template rootTemplate) : template_(std::move(rootTemplate)) {}

ProjectContext::~ProjectContext() {
    // The start-up still under way goes first: it refers to the services.
    bootstrap_ = {};
    EndServerTraffic();
    if (common::ErrorReporter::Current() == &analytics::AnalyticsController::Instance()) {
        common::ErrorReporter::SetCurrent(nullptr);
    }
    // Its answers read this root's records.
    analytics::AnalyticsPrivacy::SetSources({});
    if (CurrentRoot() == this) {
        CurrentRoot() = nullptr;
    }
}

void ProjectContext::ApplyAnrRemoteConfig() {
    const config::AnrManagerRemoteConfig& remote = FirebaseRemoteConfigContainer().AnrManagerConfig();
    analytics::AnrManagerConfig settings;
    settings.IsEnabled = remote.IsEnabled;
    settings.TimeoutCheckDurationMilliseconds = remote.TimeoutCheckDurationMilliseconds;
    settings.CheckIntervalMilliseconds = remote.CheckIntervalMilliseconds;
    settings.FalsePositiveCheckDelayMilliseconds = remote.FalsePositiveCheckDelayMilliseconds;
    settings.MaxReportSendWaitDurationMilliseconds = remote.MaxReportSendWaitDurationMilliseconds;
    AnrManager().Initialize(&settings);
}

ProjectContext* ProjectContext::Instance() {
    return CurrentRoot();
}

void ProjectContext::SetInstance(ProjectContext* root) {
    CurrentRoot() = root;
}

field::view::IAudioDataLoader& ProjectContext::IAudioDataLoader() const {
    return AddressablesService();
}

common::IScheduler& ProjectContext::IScheduler() const {
    return SchedulerService();
}

userdata::IAudioSettings& ProjectContext::IAudioSettings() const {
    return GlobalUserDataContainer();
}

userdata::IAbTestsDataProvider& ProjectContext::IAbTestsDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IRotationDataProvider& ProjectContext::IRotationDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMechanicsDataProvider& ProjectContext::IMechanicsDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICurrentDayDataProvider& ProjectContext::ICurrentDayDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IKeyResourceProvider& ProjectContext::IKeyResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICoolnessDataProvider& ProjectContext::IICoolnessDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHiddenMagicPointsResourceProvider& ProjectContext::IHiddenMagicPointsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICrownResourceProvider& ProjectContext::ICrownResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IGdprDataProvider& ProjectContext::IGdprDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::INoAdsDataProvider& ProjectContext::INoAdsDataProvider() const {
    return GlobalUserDataContainer();
}

adventure::IAdventureProgressProvider& ProjectContext::IAdventureProgressProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMysteryPageResourceProvider& ProjectContext::IMysteryPageResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IMagicLevelResourceProvider& ProjectContext::IMagicLevelResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ILegendaryItemsResourceProvider& ProjectContext::ILegendaryItemsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IRareItemsResourceProvider& ProjectContext::IRareItemsResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICrystalResourceProvider& ProjectContext::ICrystalResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHardResourceProvider& ProjectContext::IHardResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IIAPDataProvider& ProjectContext::IIAPDataProvider() const {
    return GlobalUserDataContainer();
}

userdata::ICompassResourceProvider& ProjectContext::ICompassResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IHammerResourceProvider& ProjectContext::IHammerResourceProvider() const {
    return GlobalUserDataContainer();
}

userdata::IStatisticsDataProvider& ProjectContext::IStatisticsDataProvider() const {
    return GlobalUserDataContainer();
}

field::ISoftResourceProvider& ProjectContext::ISoftResourceProvider() const {
    return UserDataContainer();
}

userdata::IConeResourceProvider& ProjectContext::IConeResourceProvider() const {
    return UserDataContainer();
}

field::IElixirResourceProvider& ProjectContext::IElixirResourceProvider() const {
    return UserDataContainer();
}

field::ICardsResourceProvider& ProjectContext::ICardsResourceProvider() const {
    return UserDataContainer();
}

userdata::IJettonsResourceProvider& ProjectContext::IJettonsResourceProvider() const {
    return UserDataContainer();
}

task::Task<StartupOutcome> ProjectContext::Bootstrap() {
    return Bootstrap(nullptr);
}

task::Task<StartupOutcome> ProjectContext::Bootstrap(
    ui::window::loading::MainLoadingWindowProvider* mainLoadingWindow) {
    if (bootstrap_.IsValid()) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global root starts once")));
    }
    mainLoadingWindow_ = mainLoadingWindow;
    // Held here rather than by the caller: the routine refers to the services, which must outlive it.
    bootstrap_ = RunBootstrap();
    return bootstrapDone_.Task();
}

task::Task<> ProjectContext::RunBootstrap() {
    std::exception_ptr failure;
    StartupOutcome outcome = StartupOutcome::Completed;
    try {
        SetInstance(this);
        InitializeLocale();
        try {
            InitializeBindings();
        } catch (...) {
            ProjectContextLog().Error("Building the global services failed: {}",
                                      platform::log::DescribeException(std::current_exception()));
            throw;
        }
        outcome = co_await Initialize();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        bootstrapDone_.TrySetException(failure);
        co_return;
    }
    isInitialized_ = outcome == StartupOutcome::Completed;
    if (isInitialized_) {
        ProjectContextLog().Log("The global services are ready");
    } else {
        ProjectContextLog().Warning("The start-up ended early; the game does not start in this run");
    }
    bootstrapDone_.TrySetResult(outcome);
}

void ProjectContext::InitializeLocale() {
    if (template_.LocaleData == nullptr) {
        ProjectContextLog().Error(
            "No string table to start with; texts show their keys until the content's table loads");
        return;
    }
    try {
        common::Locale::Init(*template_.LocaleData);
    } catch (const std::exception& exception) {
        ProjectContextLog().Exception(exception, "InitializeLocale");
    } catch (...) {
        ProjectContextLog().Error("Setting up the string tables failed: {}",
                                  platform::log::DescribeException(std::current_exception()));
    }
}

task::Task<StartupOutcome> ProjectContext::Initialize() {
    if (startupSequence_ != nullptr) {
        return task::Task<StartupOutcome>::FromException(
            std::make_exception_ptr(std::logic_error("the global start-up runs once")));
    }
    BuildStartupSequence();
    return startupSequence_->Run();
}

void ProjectContext::BuildStartupSequence() {
    remoteServicesSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    remoteServicesSequence_
        ->Call("ServerRemoteConfigsUpdateHandler.Initialize",
               [this] { ServerRemoteConfigsUpdateHandler().Initialize(); })
        .Call("ServerRemoteConfigsService.Initialize", [this] { ServerRemoteConfigsService().Initialize(); })
        .Progress("CacheDataContainer.Initialize", [this] { return CacheDataContainer().Initialize(); })
        .Progress("FirebaseRemoteConfigsService.Initialize",
                  [this] {
                      return FirebaseRemoteConfigsService().Initialize(
                          std::make_shared<const config::FirebaseInitialArgument>(true));
                  })
        .Progress("FirebaseRemoteConfigContainer.Initialize",
                  [this] { return FirebaseRemoteConfigContainer().Initialize(nullptr); })
        .Call("AddressablesRemoteConfig.IsUpdateDisabled",
              [this] { disableLoadingRemotes_ = IsRemoteContentUpdateDisabled(); })
        .Progress("AddressablesManagementService.Initialize",
                  [this] { return AddressablesManagementService().Initialize(disableLoadingRemotes_); })
        .Progress("AddressablesService.Initialize", [this] { return AddressablesService().Initialize(); })
        .Progress("AddressablesConfigsService.Initialize",
                  [this] { return AddressablesConfigsService().Initialize(); })
        .Progress("AddressablesLocalizationService.Initialize",
                  [this] { return AddressablesLocalizationService().Initialize(); });

    startupSequence_ = std::make_unique<StartupSequence>("Startup", &progress_);
    startupSequence_
        ->Call(
            "LoadingWindowController.Initialize",
            [this] {
                LoadingWindowController().Initialize(UIProvider(), mainLoadingWindow_);
                progress_.LoadingProgress()
                    .Subscribe([this](float value) { LoadingWindowController().SetLoadingProgress(value); })
                    .AddTo(Owner());
            })
        .Call("UserDataSaver.Initialize", [this] { UserDataSaver().Initialize(); })
        // Before anything reads a record (the clock reads the last visit): an interrupted restore
        // is rolled back and the journal of the progress in place replayed.
        .Call("ProgressRestoreService.RecoverSavedFiles",
              [this] { ProgressRestoreService().RecoverSavedFiles(); })
        .Call("ApplicationEventsService.Initialize", [this] { ApplicationEventsService().Initialize(); })
        .Call("SecondTickerService.Initialize", [this] { SecondTickerService().Initialize(); })
        .Call("AnrService.Initialize", [this] { AnrService().Initialize(); })
        .Call("LogHandler.Initialize", [this] { LogHandler().Initialize(); })
        .Call("BuildConfigService.Initialize", [this] { BuildConfigService().Initialize(); })
        .Call("BasicInfoLogger.Initialize", [this] { BasicInfoLogger().Initialize(); })
        .Call("HistoricalProcessExitReasonsService.Initialize",
              [this] { HistoricalProcessExitReasonsService().Initialize(); })
        .Call("ResendService.Initialize", [this] { ResendService().Initialize(); })
        .Call("ServerTime.SetDependencies", [this] { ServerTime().SetDependencies(ServerContext()); })
        .Progress("ServerTime.Initialize", [this] { return ServerTime().Initialize(); })
        .Call("AnalyticsConfigLoader.Initialize",
              [this] { AnalyticsConfigLoader().Initialize(nullptr).GetResult(); })
        .Await("TobrinsAnalyticsFillCommonFields.Initialize",
               [this] { return TobrinsAnalyticsFillCommonFields().Initialize(); })
        .Await("AnalyticsMigration.Initialize", [this] { return AnalyticsMigration().Initialize(nullptr); })
        .Call(
            "InitializeSdk",
            [this] {
                SdkBridges().InitializeEarly(GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid());
            })
        .Call("AnalyticsAdaptersFactory.Initialize", [this] { InitializeAdaptersFactory(); })
        .Progress(
            "TobrinsInitializeAnalyticsController.Initialize",
            [this] {
                return TobrinsInitializeAnalyticsController().Initialize(
                    std::make_shared<analytics::InitialAnalyticsArguments>(AnalyticsConfigLoader().Config()));
            })
        .Call("AddressablesAnalytics.Initialize", [this] { AddressablesAnalytics().Initialize(); })
        .Progress("LoadRemoteServices", [this] { return LoadRemoteServices(); })
        .Call("PlayerProgressIssueDebuggingService.Initialize",
              [this] {
                  PlayerProgressIssueDebuggingService().Initialize(
                      TobrinsInitializeAnalyticsController(), UserDataSaver().LevelSaveTrigger(),
                      [this] { return ReloadService().IsReloading(); });
              })
        // "anr_manager_config" may switch the watchdog off, now and at every later activation (a
        // first start's values arrive only after the content's application config).
        .Call("AnrManager.Initialize",
              [this] {
                  ApplyAnrRemoteConfig();
                  FirebaseRemoteConfigContainer()
                      .OnConfigsUpdated()
                      .Subscribe([this](platform::reactive::Unit) { ApplyAnrRemoteConfig(); })
                      .AddTo(Owner());
              })
        .Call("HelpDeskService.Initialize", [this] { HelpDeskService().Initialize(); })
        // Before any record is read: a removal that is due wipes the saved data first.
        .Await("RemoveProgressService.Initialize", [this] { return RemoveProgressService().Initialize(); })
        .Await("TobrinTextSettings.LoadAddressableResources",
               [this] { return TobrinTextSettings().LoadAddressableResources(); })
        .Progress("GlobalAppConfigsContainer.Initialize",
                  [this] { return InitializeAppConfigsAndOwnAnalytics(); })
        .Await("AppConfigProvider.UpdateAppConfig", [this] { return AdoptContentAppConfig(); })
        .Call("AddressablesAnalytics.SendRemoteUpdateVersionEvent",
              [this] { AddressablesAnalytics().SendRemoteUpdateVersionEvent(); })
        .Progress("ProgressRestoreService.Initialize",
                  [this] { return ProgressRestoreService().Initialize(); })
        .Await("ProgressRestoreService.CheckToRestore", [this] { return CheckToRestore(); })
        .Progress("GlobalUserDataContainer.Initialize",
                  [this] { return GlobalUserDataContainer().Initialize(); })
        .Await("MigrateRareItems.Initialize", [this] { return MigrateRareItems().Initialize(nullptr); })
        .Progress("BalanceVersionService.Initialize",
                  [this] { return BalanceVersionService().Initialize(nullptr); })
        .Progress("GlobalConfigContainer.Reload", [this] { return GlobalConfigContainer().Reload(); })
        .Call("GlobalUserDataSyncHelper.Sync", [this] { GlobalUserDataSyncHelper().Sync(); })
        .Start("ApplicationLoader.Initialize", [this] { return ApplicationLoader().Initialize(nullptr); })
        .Await("HiddenMagicPointsMigrationService.Initialize",
               [this] {
                   return HiddenMagicPointsMigrationService().Initialize(
                       std::make_shared<const MagicPointsMigrationInitialArguments>(
                           GlobalConfigContainer(), GlobalUserDataContainer()));
               })
        .Progress("TobrinsAnalyticsController.Initialize", [this] { return InitializeTobrinsAnalytics(); })
        .Call("AddressablesAnalytics.SetAnalyticsController",
              [this] {
                  AddressablesAnalytics().SetAnalyticsController(TobrinsAnalyticsController().Controller());
              })
        .Progress("DiskSpaceController.Initialize",
                  [this] { return DiskSpaceController().Initialize(nullptr); })
        .Progress("TechWorkController.Initialize",
                  [this] { return TechWorkController().Initialize(nullptr); })
        .Progress("InAppUpdateService.Initialize",
                  [this] { return InAppUpdateService().Initialize(nullptr); })
        .Progress("ForceUpdateController.Initialize",
                  [this] { return ForceUpdateController().Initialize(nullptr); })
        .Progress("AbTestService.Initialize", [this] { return AbTestService().Initialize(nullptr); })
        .Call("EventInfoProvider.Initialize", [this] { EventInfoProvider().Initialize(); })
        .Await("LevelValidationManager.CheckAndValidateLevels", [this] { return ValidateLevels(); })
        .Call("LateSdkInitializer",
              [this] {
                  const auto& mechanics = GlobalUserDataContainer().MechanicsData().ReadOnly();
                  SdkBridges().InitializeLate(GlobalUserDataContainer().AuthorizationData().ReadOnly().Uid(),
                                              mechanics.IsTapJoyAvailable(), mechanics.IsBitLabsAvailable());
              })
        .Call("VibrationController.Initialize", [this] { VibrationController().Initialize(); })
        .Progress("AudioSystem.Initialize", [this] { return AudioSystem().Initialize(); })
        .Progress("SpecificConfigContainer.Reload",
                  [this] { return SpecificConfigContainer().Reload(common::EventType::Main); })
        .Progress("ApproveService.Initialize", [this] { return ApproveService().Initialize(); })
        .Progress("UserDataContainer.Initialize", [this] { return UserDataContainer().Initialize(); })
        .Progress("HardResourceValueLoader.Initialize",
                  [this] { return HardResourceValueLoader().Initialize(nullptr); })
        .Progress("LogHandlerLoader.Initialize", [this] { return LogHandlerLoader().Initialize(nullptr); })
        .Progress("InstallTimeService.Initialize", [this] { return InstallTimeService().Initialize(); })
        .Progress("GDPRPopupController.Initialize",
                  [this] { return GDPRPopupController().Initialize(nullptr); })
        .Call("ReadSessionHistory",
              [this] { sessionHistory_ = GlobalUserDataContainer().Statistics().ReadOnly().SessionHistory; })
        .Call("TransactionSender.Initialize",
              [this] { TransactionSender().Initialize(ServerContext(), AuthorizationService()); })
        .Progress("AuthorizationService.Initialize", [this] { return AuthorizationService().Initialize(); })
        .Progress("ProgressAndAuthManager.Initialize",
                  [this] { return ProgressAndAuthManager().Initialize(); })
        .Call("TobrinsAnalyticsController.CheckAndSyncOstrelOfflineSessions",
              [this] {
                  // Sessions stored offline get their server numbers now when signed in, else
                  // from the background sign-in that succeeds later.
                  TobrinsAnalyticsController().CheckAndSyncOstrelOfflineSessions(
                      ProgressAndAuthManager().AuthorizationState(), ServerContext().SessionIndexes,
                      AuthorizationService().AuthorizationStream().Select(
                          [](const server::AuthorizationService::LoginResult& result) {
                              analytics::TobrinsAnalyticsController::LoginResult login;
                              login.Success = result.Success && result.Response.has_value();
                              if (login.Success) {
                                  login.LastIndexNumber = result.Response->Game.Session.LastIndexNumber;
                                  login.SessionIndexes = result.Response->SessionIndexes;
                              }
                              return login;
                          }),
                      sessionHistory_);
              })
        // After the sign-in: a code of the opening link is bound at once or kept for the resend.
        .Start("DeepLinkService.Initialize", [this] { return DeepLinkService().Initialize(); })
        .Progress("LevelDataContainer.Initialize",
                  [this] { return LevelDataContainer().Initialize(nullptr); })
        .Progress("CurrentDayService.Initialize", [this] { return CurrentDayService().Initialize(); })
        // Late: the event record is repaired against the configs and records loaded above.
        .Start("EventsService.Initialize", [this] { return InitializeEventsService(); })
        .Progress("EventConfigContainer.Reload",
                  [this] { return EventConfigContainer().Reload(common::EventType::Main); })
        .Progress("EventsService.Initialize done", [this] { return eventsServiceInitialized_.Task(); })
        .Call("KeysMigrate.Migrate", [this] { KeysMigrate().Migrate(); })
        .Progress("RealRatingService.Initialize", [this] { return InitializeRealRating(); });
}

task::Task<> ProjectContext::InitializeEventsService() {
    try {
        co_await EventsService().Initialize(
            std::make_shared<const events::EventsServiceInitialArguments>(&ReloadService()));
    } catch (...) {
        eventsServiceInitialized_.TrySetException(std::current_exception());
        throw;
    }
    eventsServiceInitialized_.TrySetResult();
}

task::Task<> ProjectContext::ValidateLevels() {
    // Made for this one check and not kept.
    LevelValidationManager manager(AddressablesService(), UserDataSaver(), GlobalUserDataContainer());
    co_await manager.CheckAndValidateLevels();
}

task::Task<> ProjectContext::LoadRemoteServices() {
    co_await remoteServicesSequence_->Run();
}

task::Task<> ProjectContext::CheckToRestore() {
    const bool restored = co_await ProgressRestoreService().CheckToRestore();
    if (!restored) {
        co_return;
    }
    ProjectContextLog().Log(
        "A prepared progress was restored; the game quits so that the next start loads it");
    // The steps after this one would load the restored files and write them back, and whatever is
    // still buffered belongs to the progress that was replaced.
    UserDataSaver().LockSaveFunctional();
    UserDataSaver().CleanBuffer();
    startupSequence_->Stop();
    common::PlatformExtension::QuitGame();
}

bool ProjectContext::StartupAwaitsServer() const {
    if (isInitialized_) {
        return false;
    }
    return (httpClient_ != nullptr && httpClient_->RequestsInFlight() > 0) ||
           (remoteConfigHttpClient_ != nullptr && remoteConfigHttpClient_->RequestsInFlight() > 0);
}

void ProjectContext::EndServerTraffic() {
    if (applicationEventsService_ != nullptr && quitToken_ != 0) {
        ApplicationEventsService().ApplicationQuit().Remove(std::exchange(quitToken_, 0));
    }
    if (tobrinsServer_ != nullptr) {
        tobrinsServer_->Dispose();
    }
}

void ProjectContext::LateUpdate() {
    if (anrManager_ != nullptr) {
        anrManager_->Tick();
    }
    if (!isInitialized_) {
        return;
    }
    SchedulerService().LateTick();
    if (fpsCounterAndInfoService_ != nullptr) {
        fpsCounterAndInfoService_->Tick();
    }
}

void ProjectContext::OnDestroy() {
    if (tobrinsAnalyticsController_ != nullptr) {
        // The dump file is closed and the back ends end before the own client stops.
        TobrinsAnalyticsController().Dispose();
    }
    if (tobrinsInitializeAnalyticsController_ != nullptr) {
        TobrinsInitializeAnalyticsController().Dispose();
    }
    StopOwnAnalytics();
    bootstrap_ = {};
    EndServerTraffic();
    if (addressablesService_ != nullptr) {
        addressablesService_->Dispose();
    }
}

}  // namespace tobrins::startup
