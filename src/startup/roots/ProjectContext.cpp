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
#include "common/SecondTickerService.h"
#include "common/TobrinTextSettings.h"
#include "config/AnrManagerRemoteConfig.h"
#include "config/AppConfigProvider.h"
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
#include "ui/popup/diskspace/DiskSpaceController.h"
#include "ui/popup/gdpr/GDPRPopupController.h"
#include "ui/root/UIBlockerService.h"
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
