/*
 * Wires the player's account services together in stages that must run in this order:
 * BindAccounts, BindProgressRemoval, BindProgressAndAuthManager, BindDeepLinksAndResend. Later
 * stages take references or raw pointers to what earlier ones built. The player's numbers take one
 * path: Snapshot reads them from the records for the session, and Read reuses that snapshot for
 * the profile save. The hooks capture the module and look up other modules when they fire, so the
 * module must outlive the services that hold them.
 */
#include "startup/roots/project/AccountsModule.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/FacebookSdkBridge.h"
#include "analytics/SdkProvider.h"
#include "analytics/TobrinsAnalyticsFillCommonFields.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "common/ServerTime.h"
#include "config/AppConfig.h"
#include "config/AppConfigProvider.h"
#include "config/BalanceVersionConfig.h"
#include "field/IElixirResourceProvider.h"
#include "platform/engine/Application.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/AuthorizationService.h"
#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/DeviceCreator.h"
#include "server/GameServerSecrets.h"
#include "server/ISessionPlayerData.h"
#include "server/ProfileSaveData.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ResendService.h"
#include "server/SaveProfileAnalyticsProvider.h"
#include "server/ServerProfileManager.h"
#include "server/ServerProfileService.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/SessionClientDataProvider.h"
#include "server/TobrinsServer.h"
#include "startup/ForceUpdateController.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "startup/roots/project/RemoteConfigModule.h"
#include "startup/roots/project/StartupChecksModule.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/ProfileComparator.h"
#include "state/UserDataContainer.h"
#include "userdata/BalanceVersionData.h"
#include "userdata/CompassResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/HiddenMagicPointsResource.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IHiddenMagicPointsResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/INoAdsDataProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/JettonResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/NoAdsData.h"
#include "userdata/PersistentData.h"
#include "userdata/RemoteActionsControlService.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {
namespace {

// The log is created at the first call and then shared by both data sources below.
const platform::log::FeatureLog& AccountsLog() {
    static const platform::log::FeatureLog log("Server");
    return log;
}

// The player's numbers that each game start describes, read from the records when asked.
class ProjectContextSessionPlayerData final : public server::ISessionPlayerData {
public:
    // The root is kept by reference and must outlive this object. The version is stored as a
    // value, so it stays the same for the object's whole life, unlike the records, which are read
    // again at each request.
    ProjectContextSessionPlayerData(const ProjectContext& root, std::string applicationVersion)
        : root_(root), applicationVersion_(std::move(applicationVersion)) {}

    // Reads the record at each call, so a changed balance version shows up at the next request.
    // Unlike Snapshot, it catches nothing: a failed read reaches the caller.
    std::string CoreBalanceVersion() const override {
        return root_.Records()
            .GlobalUserDataContainer()
            .BalanceVersionData()
            .ReadOnly()
            .CurrentMainBalanceVersion.CurrentVersion;
    }
    std::string EventBalanceVersion() const override {
        return root_.Records()
            .GlobalUserDataContainer()
            .BalanceVersionData()
            .ReadOnly()
            .CurrentEventBalanceVersion.CurrentVersion;
    }
    // The fields are filled from top to bottom inside one try, so a failure keeps what came before
    // it and leaves the rest at their defaults. If the crystal read throws, for example, the
    // level, the magic numbers, Hard and Soft are set, while Soft2, Jettons, Compass and NoAds are
    // not. A new read that may fail is best placed with this order in mind.
    userdata::SessionHistoryClientData Snapshot() const override {
        userdata::SessionHistoryClientData snapshot;
        // Set ahead of the try, so the build is reported even when the first record cannot be
        // read.
        snapshot.CurrentBuild = applicationVersion_;
        try {
            // The session counts levels from one above the stored value: a stored 0 is sent as 1.
            // The value is widened to 64 bits before the addition, so even the largest 32-bit
            // level does not overflow.
            snapshot.Level =
                std::int64_t{root_.Records().UserDataContainer().Persistent().ReadOnly().Level()} + 1;
            const userdata::MagicLevelResource& magic =
                root_.Records().IMagicLevelResourceProvider().MagicLevelReadOnly();
            snapshot.MagicLevel = magic.GetLevel();
            snapshot.MagicCurrent = magic.Value();
            snapshot.HiddenMagicCurrent =
                root_.Records().IHiddenMagicPointsResourceProvider().HiddenMagicPointsResource().Value();
            snapshot.Hard = root_.Records().IHardResourceProvider().HardResource().ReadOnly().Value();
            snapshot.Soft = root_.Records().IElixirResourceProvider().ElixirReadOnly().Value();
            snapshot.Soft2 = root_.Records().ICrystalResourceProvider().CrystalReadOnly().Value();
            snapshot.Jettons = root_.Records().IJettonsResourceProvider().JettonReadOnly().Value();
            snapshot.Compass =
                root_.Records().ICompassResourceProvider().CompassResource().ReadOnly().Value();
            // The session carries this flag as a number, 1 for disabled ads and 0 otherwise; Read
            // turns it back into a bool.
            snapshot.NoAds =
                root_.Records().INoAdsDataProvider().NoAdsData().ReadOnly().AreAdsDisabled() ? 1 : 0;
        } catch (...) {
            // A session is still described: with the numbers read so far.
            AccountsLog().Error("The player's numbers for the session could not be read: {}",
                                platform::log::DescribeException(std::current_exception()));
        }
        return snapshot;
    }

private:
    const ProjectContext& root_;
    std::string applicationVersion_;
};

// The numbers a profile save reports beside the files: the session's snapshot of the player and
// the install facts of the statistics record.
class ProjectContextProfileSaveData final : public server::IProfileSaveDataSource {
public:
    // Both references are kept, so the player data must outlive this object; BindAccounts passes
    // the same instance that the session description uses.
    ProjectContextProfileSaveData(const ProjectContext& root, const server::ISessionPlayerData& player)
        : root_(root), player_(player) {}

    // Works in two independent parts. The player's numbers come from one snapshot, which deals
    // with its own read failures, and the install facts are read in a separate try. A failure in
    // the second part therefore still returns a save with the player's numbers and the device in
    // it.
    server::ProfileSaveData Read() const override {
        const userdata::SessionHistoryClientData snapshot = player_.Snapshot();
        server::ProfileSaveData data;
        // The snapshot has already added one to the stored level, so nothing is added here.
        data.CurrentLevelId = snapshot.Level;
        data.MagicLevel = snapshot.MagicLevel;
        data.MagicCurrent = snapshot.MagicCurrent;
        data.HiddenMagicCurrent = snapshot.HiddenMagicCurrent;
        // The same resources go by other names in a profile save: Hard becomes Gems, Soft becomes
        // MagicDust and Soft2 becomes Crystals.
        data.Gems = snapshot.Hard;
        data.MagicDust = snapshot.Soft;
        data.Crystals = snapshot.Soft2;
        data.Jettons = snapshot.Jettons;
        data.Compass = snapshot.Compass;
        data.NoAds = snapshot.NoAds != 0;
        data.CurrentBuild = snapshot.CurrentBuild;
        // The device as the session described it, so the server ties the save to the same device.
        data.Device = server::DeviceCreator::CreateDevice();
        try {
            // The install time comes first, so if it cannot be read the spending, the install
            // build and the analytics data below are skipped as well.
            data.InstallTime = root_.Platform().InstallTimeService().InstallTimeUtc();
            const userdata::StatisticsData& statistics =
                root_.Records().GlobalUserDataContainer().Statistics().ReadOnly();
            data.TotalUsdSpent = statistics.TotalUsdSpent;
            data.InstallBuild = statistics.AppInstallVersion;
            // Until the statistics report their analytics data as ready, the field keeps its
            // default instead of half-filled values.
            if (statistics.IsAnalyticsReady()) {
                data.Analytics = statistics.GameSaveAnalyticsData;
            }
        } catch (...) {
            AccountsLog().Error("The install facts for the profile save could not be read: {}",
                                platform::log::DescribeException(std::current_exception()));
        }
        return data;
    }

private:
    const ProjectContext& root_;
    const server::ISessionPlayerData& player_;
};

}  // namespace

AccountsModule::AccountsModule(ProjectContext& ctx) : ctx_(ctx) {}

// Defined here because the header only declares the service types, and the unique_ptr members need
// the full types to delete them.
AccountsModule::~AccountsModule() = default;

server::IAuthorizationStateProvider& AccountsModule::IAuthorizationStateProvider() const {
    // The same object as AuthorizationService, seen through its interface. The conversion needs
    // the full class, which the header does not have.
    return AuthorizationService();
}

// The order follows the dependencies: the server context and the session description feed the
// sign-in service, and the profile manager needs all of them. The Records, GameServer and Platform
// services are dereferenced here and must exist already.
void AccountsModule::BindAccounts() {
    // The crown count is passed as a function, so the context gets the current value whenever it
    // asks.
    serverContext_ = std::make_unique<server::ServerContext>(
        [this] { return ctx_.Records().ICrownResourceProvider().CrownResource().ReadOnly().Value(); });
    serverProfileService_ = std::make_unique<server::ServerProfileService>();
    // Made before the session description and the profile save data, which both keep a reference
    // to it.
    sessionPlayerData_ = std::make_unique<ProjectContextSessionPlayerData>(
        ctx_, ctx_.RootTemplate().CodeVersionConfig.Version);
    sessionClientDataProvider_ = std::make_unique<server::SessionClientDataProvider>(
        ctx_.Records().IStatisticsDataProvider(), ctx_.Records().IAbTestsDataProvider(), *sessionPlayerData_);
    // The desktop has no Facebook, Apple or Play Games service: those sign-ins report themselves
    // unavailable, and the device sign-in is what the game uses.
    authorizationService_ = std::make_unique<server::AuthorizationService>(
        server::AuthorizationRecords{ctx_.Records().GlobalUserDataContainer().AuthorizationData(),
                                     ctx_.Records().GlobalUserDataContainer().FirstEnterData(),
                                     ctx_.Records().GlobalUserDataContainer()},
        ctx_.GameServer().TransactionSender(), ctx_.GameServer().TobrinsServer(), ServerContext(),
        SessionClientDataProvider(),
        [this] { return server::GameServerSecrets::From(ctx_.RemoteConfig().AppConfigProvider().Config()); });
    // Comes before the profile manager, which receives it by reference. Sharing the session's
    // player data keeps the numbers of a save and of a session derived in the same way.
    profileSaveData_ = std::make_unique<ProjectContextProfileSaveData>(ctx_, *sessionPlayerData_);
    // The hooks are filled by position, so the empty braces in the middle keep the remote actions
    // hook in third place.
    serverProfileManager_ = std::make_unique<server::ServerProfileManager>(
        ServerProfileService(),
        server::ServerProfileRecords{ctx_.Records().GlobalUserDataContainer().AuthorizationData(),
                                     ctx_.Records().GlobalUserDataContainer().Statistics()},
        ctx_.GameServer().TobrinsServer(), ServerContext(), ctx_.Platform().UserDataSaver(),
        ctx_.GameServer().TransactionSender(), AuthorizationService(), *profileSaveData_,
        server::ServerProfileManagerHooks{
            [this] {
                // Buffered records of every mode go to disk before the folders are packed.
                ctx_.Platform().UserDataSaver().ForceSave();
            },
            {},
            [this] {
                // Looked up at each call, because the start-up checks may not have created the
                // service when this hook is bound. While it is absent the save carries an empty
                // string.
                const userdata::RemoteActionsControlService* remoteActions =
                    ctx_.StartupChecks().FindRemoteActionsControlService();
                return remoteActions != nullptr
                           ? remoteActions->GetRemoteActionsControlCaseCollectionSaveJson()
                           : std::string();
            }});
}

// Needs BindAccounts for the sign-in, context and profile manager, and BindProgressRemoval for the
// removal service.
void AccountsModule::BindProgressAndAuthManager() {
    // Must exist before the progress manager, which is given a reference to it.
    profileComparator_ = std::make_unique<state::ProfileComparator>(
        ctx_.Records().GlobalUserDataContainer(), ctx_.Records().UserDataContainer(), ServerContext(),
        ctx_.Platform().UserDataSaver(), [this] {
            // The config may not be loaded when the comparator asks. The version is then an empty
            // string, so the null pointer is never dereferenced.
            const std::shared_ptr<config::BalanceVersionConfig>& config =
                ctx_.Content().GlobalAppConfigsContainer().BalanceVersionConfig();
            return config != nullptr ? config->CurrentVersion : std::string();
        });
    // The removal service and the remote actions service are passed as raw pointers with the value
    // they have now. If either were bound later, the manager would keep a null pointer, which is
    // why this stage follows theirs. The reload and force update hooks are different: they find
    // their services when they fire.
    progressAndAuthManager_ = std::make_unique<server::ProgressAndAuthManager>(
        AuthorizationService(),
        server::ProgressAndAuthRecords{ctx_.Records().GlobalUserDataContainer().AuthorizationData(),
                                       ctx_.Records().GlobalUserDataContainer().FirstEnterData(),
                                       ctx_.Records().GlobalUserDataContainer().Statistics()},
        ServerContext(), ServerProfileManager(), *profileComparator_, removeProgressService_.get(),
        ctx_.Platform().UserDataSaver(), ctx_.GameServer().TransactionSender(),
        ctx_.StartupChecks().FindRemoteActionsControlService(),
        server::ProgressAndAuthHooks{
            [this](std::int64_t index) {
                ctx_.GlobalAnalytics().TobrinsAnalyticsFillCommonFields().SetSessionIndex(index);
            },
            [this] { return ctx_.Reload().ReloadService().ReloadGameOnStart(); },
            [this] { return ctx_.Reload().ReloadService().ReloadWholeGame(); },
            [this] { return ctx_.StartupChecks().ForceUpdateController().GameIsOutdatedShowForceUpdate(); },
            {}});
}

void AccountsModule::BindProgressRemoval() {
    // The last argument tells whether a removal may be judged at all. Both conditions must hold:
    // with a server time but a game start-up time of 0, the answer is still no.
    removeProgressService_ = std::make_unique<server::RemoveProgressService>(
        ServerContext(), ctx_.GameServer().TransactionSender(), ctx_.GameServer().TobrinsServer(),
        ctx_.Platform().UserDataSaver(), AuthorizationService(), [this] {
            // A removal is due only by the server's clock, not by a guess from the device's.
            return ctx_.GameServer().ServerTime().HasServerTime() &&
                   common::ServerTime::GameStartupUtc() != 0;
        });
}

// Runs last of the stages: the deep links need the progress manager, and the resending needs the
// deep links.
void AccountsModule::BindDeepLinksAndResend() {
    server::AccountAnalytics startupAnalytics;
    // The flag picks the receivers: true sends the event to AppMetrica alone, false to all
    // analytics. The controller is fetched at each send, not kept.
    startupAnalytics.SendEvent = [this](const std::string& name,
                                        const server::AccountAnalytics::Parameters& parameters,
                                        bool appMetricaOnly) {
        ctx_.GlobalAnalytics().TobrinsInitializeAnalyticsController().SendEvent(
            analytics::AnalyticsEventInfo(name,
                                          appMetricaOnly ? analytics::AnalyticsEventInfo::AppMetricaOnly()
                                                         : analytics::AnalyticsEventInfo::AllAnalytics(),
                                          parameters));
    };
    startupAnalytics.ReportError = [this](const std::string& group, const std::string& reason,
                                          const std::string& stackTrace) {
        ctx_.GlobalAnalytics().TobrinsInitializeAnalyticsController().ReportError(group, reason, stackTrace);
    };
    // Used within this method for the two link hosts; the save analytics below read the config
    // again at each call instead.
    const config::AppConfig& app = ctx_.RemoteConfig().AppConfigProvider().Config();
    analytics::FacebookSdkBridge& facebook = ctx_.Platform().SdkBridges().SdkProvider().FacebookSdk();
    server::DeepLinkSources sources;
    // The opening address is read once, at this moment; links that arrive while the game runs come
    // through LinkActivated and the Facebook streams.
    sources.OpeningUrl = platform::engine::Application::AbsoluteUrl();
    sources.LinkActivated = platform::engine::Application::DeepLinkActivated();
    sources.FacebookDeepLink = facebook.DeepLink();
    sources.FacebookUrls = facebook.UrlDetectedStream();
    sources.FacebookDebugUrls = facebook.UrlDetectedDebugStream();
    // The analytics callbacks and the link sources are moved into the service, so neither local
    // may be used after this statement.
    deepLinkService_ = std::make_unique<server::DeepLinkService>(
        server::DeepLinkRecords{ctx_.Records().GlobalUserDataContainer().Statistics(),
                                ctx_.Records().GlobalUserDataContainer().AuthorizationData()},
        ctx_.GameServer().TransactionSender(), ctx_.GameServer().TobrinsServer(), ServerContext(),
        ProgressAndAuthManager(), std::move(startupAnalytics),
        server::DeepLinkHosts{app.DeepLinkWebDomain, app.DeepLinkFacebookTestHost}, std::move(sources));
    // Takes its stream from the deep link service, so it cannot be built before it.
    saveProfileAnalyticsProvider_ = std::make_unique<server::SaveProfileAnalyticsProvider>(
        DeepLinkService().HandleDeepLinkStream2(), ctx_.Records().GlobalUserDataContainer().Statistics(),
        [this] { return ctx_.RemoteConfig().AppConfigProvider().Config().DeepLinkWebDomain; });
    // Built at the end because it takes references to services from several stages: the profile
    // manager, the deep links and the progress manager.
    resendService_ =
        std::make_unique<server::ResendService>(ctx_.GameServer().ConnectionChecker(), ServerProfileManager(),
                                                DeepLinkService(), ProgressAndAuthManager());
}

}  // namespace tobrins::startup
