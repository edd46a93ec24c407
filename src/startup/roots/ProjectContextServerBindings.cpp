/*
 * Builds the part of the global root that talks to the game server: the client, sign-in, profile
 * saves, progress removal, deep links and resending. The address comes from the app config asset;
 * an empty, unreadable or refused one leaves an offline checker and server, and the later services
 * are built on those in the same way. Two adapters collect the player's numbers from the records,
 * one for the session and one, on top of it, for a profile save. The builders use each other's
 * results, so they run in the order client, accounts, removal, progress manager, deep links.
 */
#include "startup/roots/ProjectContext.h"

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
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/AuthorizationService.h"
#include "server/ClientController.h"
#include "server/ConnectionChecker.h"
#include "server/DeepLinkService.h"
#include "server/DeviceCreator.h"
#include "server/GameServerAddress.h"
#include "server/GameServerSecrets.h"
#include "server/ISessionPlayerData.h"
#include "server/ProfileSaveData.h"
#include "server/ProgressAndAuthManager.h"
#include "server/RemoveProgressService.h"
#include "server/ResendService.h"
#include "server/SaveProfileAnalyticsProvider.h"
#include "server/ServerProfileManager.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/SessionClientDataProvider.h"
#include "server/TobrinsServer.h"
#include "server/TobrinsServerSettings.h"
#include "startup/ForceUpdateController.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ReloadService.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalAppConfigsProvider.h"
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

#if TOBRINS_DEV_BUILD
// Used only in the check of the server address, where it lets a plain address through in a
// development build. An undefined TOBRINS_DEV_BUILD counts as 0 in the condition, so a build that
// says nothing gets the strict rule.
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

// The log is a static inside the function, so it is constructed on first use and does not depend
// on the order in which other static objects are initialized.
const platform::log::FeatureLog& ProjectContextServerBindingsLog() {
    static const platform::log::FeatureLog log("Server");
    return log;
}

// The player's numbers that each game start describes, read from the records when asked.
class ProjectContextSessionPlayerData final : public server::ISessionPlayerData {
public:
    // Keeps a reference to the root and reads nothing yet, so the object may be built before the
    // records hold their values. The root has to outlive it; the version string is its own copy.
    ProjectContextSessionPlayerData(const ProjectContext& root, std::string applicationVersion)
        : root_(root), applicationVersion_(std::move(applicationVersion)) {}

    // There is no catch here or in EventBalanceVersion: an exception from the records reaches the
    // caller, whereas Snapshot logs it and goes on.
    std::string CoreBalanceVersion() const override {
        return root_.GlobalUserDataContainer()
            .BalanceVersionData()
            .ReadOnly()
            .CurrentMainBalanceVersion.CurrentVersion;
    }
    std::string EventBalanceVersion() const override {
        return root_.GlobalUserDataContainer()
            .BalanceVersionData()
            .ReadOnly()
            .CurrentEventBalanceVersion.CurrentVersion;
    }
    userdata::SessionHistoryClientData Snapshot() const override {
        userdata::SessionHistoryClientData snapshot;
        snapshot.CurrentBuild = applicationVersion_;
        // The order of the reads decides what survives a failure. If the jettons throw, the level,
        // magic and the Hard, Soft and Soft2 amounts are already set, while Jettons, Compass and
        // NoAds keep the values they had in the fresh snapshot.
        try {
            // The stored level is widened to 64 bits before 1 is added, so the sum cannot overflow
            // a narrower type. A stored 41 is reported as 42.
            snapshot.Level = std::int64_t{root_.UserDataContainer().Persistent().ReadOnly().Level()} + 1;
            const userdata::MagicLevelResource& magic =
                root_.IMagicLevelResourceProvider().MagicLevelReadOnly();
            snapshot.MagicLevel = magic.GetLevel();
            snapshot.MagicCurrent = magic.Value();
            snapshot.HiddenMagicCurrent =
                root_.IHiddenMagicPointsResourceProvider().HiddenMagicPointsResource().Value();
            snapshot.Hard = root_.IHardResourceProvider().HardResource().ReadOnly().Value();
            snapshot.Soft = root_.IElixirResourceProvider().ElixirReadOnly().Value();
            snapshot.Soft2 = root_.ICrystalResourceProvider().CrystalReadOnly().Value();
            snapshot.Jettons = root_.IJettonsResourceProvider().JettonReadOnly().Value();
            snapshot.Compass = root_.ICompassResourceProvider().CompassResource().ReadOnly().Value();
            // The flag travels as a number, 1 when ads are disabled and 0 otherwise; the profile
            // save turns it back into a bool by comparing with 0.
            snapshot.NoAds = root_.INoAdsDataProvider().NoAdsData().ReadOnly().AreAdsDisabled() ? 1 : 0;
        } catch (...) {
            // A session is still described: with the numbers read so far.
            ProjectContextServerBindingsLog().Error(
                "The player's numbers for the session could not be read: {}",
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
    ProjectContextProfileSaveData(const ProjectContext& root, const server::ISessionPlayerData& player)
        : root_(root), player_(player) {}

    // The player's numbers come from a single snapshot, so a save and a session follow the same
    // reading rules, including the one for failed reads. Level already has its 1 added: a stored
    // 41 arrives here as 42 and goes into CurrentLevelId unchanged, so adding again would shift
    // the save by one level.
    server::ProfileSaveData Read() const override {
        const userdata::SessionHistoryClientData snapshot = player_.Snapshot();
        server::ProfileSaveData data;
        data.CurrentLevelId = snapshot.Level;
        data.MagicLevel = snapshot.MagicLevel;
        data.MagicCurrent = snapshot.MagicCurrent;
        data.HiddenMagicCurrent = snapshot.HiddenMagicCurrent;
        data.Gems = snapshot.Hard;
        data.MagicDust = snapshot.Soft;
        data.Crystals = snapshot.Soft2;
        data.Jettons = snapshot.Jettons;
        data.Compass = snapshot.Compass;
        data.NoAds = snapshot.NoAds != 0;
        data.CurrentBuild = snapshot.CurrentBuild;
        // The device as the session described it, so the server ties the save to the same device.
        data.Device = server::DeviceCreator::CreateDevice();
        // This block has a catch of its own, so missing install facts do not cost the player's
        // numbers above. Within it the order counts again: if the install time throws, the
        // spending, the install build and the analytics are skipped too and keep their defaults.
        try {
            data.InstallTime = root_.InstallTimeService().InstallTimeUtc();
            const userdata::StatisticsData& statistics =
                root_.GlobalUserDataContainer().Statistics().ReadOnly();
            data.TotalUsdSpent = statistics.TotalUsdSpent;
            data.InstallBuild = statistics.AppInstallVersion;
            // The analytics part is filled only once the statistics record reports it as ready;
            // before that the save goes out with the default value of the field.
            if (statistics.IsAnalyticsReady()) {
                data.Analytics = statistics.GameSaveAnalyticsData;
            }
        } catch (...) {
            ProjectContextServerBindingsLog().Error(
                "The install facts for the profile save could not be read: {}",
                platform::log::DescribeException(std::current_exception()));
        }
        return data;
    }

private:
    const ProjectContext& root_;
    const server::ISessionPlayerData& player_;
};

}  // namespace

// The state provider and the authorization service are one object seen through a narrower
// interface, so this accessor is usable only once BuildAccounts has created the service.
server::IAuthorizationStateProvider& ProjectContext::IAuthorizationStateProvider() const {
    return AuthorizationService();
}

// The session's player data comes first because the client data provider and the profile save
// source both dereference it while they are built. The game server client, the server context and
// the profile service must exist already, as they are handed over by reference.
void ProjectContext::BuildAccounts() {
    sessionPlayerData_ =
        std::make_unique<ProjectContextSessionPlayerData>(*this, template_.CodeVersionConfig.Version);
    sessionClientDataProvider_ = std::make_unique<server::SessionClientDataProvider>(
        IStatisticsDataProvider(), IAbTestsDataProvider(), *sessionPlayerData_);
    // The desktop has no Facebook, Apple or Play Games service: those sign-ins report themselves
    // unavailable, and the device sign-in is what the game uses.
    authorizationService_ = std::make_unique<server::AuthorizationService>(
        server::AuthorizationRecords{GlobalUserDataContainer().AuthorizationData(),
                                     GlobalUserDataContainer().FirstEnterData(), GlobalUserDataContainer()},
        TransactionSender(), TobrinsServer(), ServerContext(), SessionClientDataProvider(),
        [this] { return server::GameServerSecrets::From(AppConfigProvider().Config()); });
    profileSaveData_ = std::make_unique<ProjectContextProfileSaveData>(*this, *sessionPlayerData_);
    // This has to follow the authorization service and profileSaveData_, both of which are
    // arguments here. The hooks capture the root and run later, so they see its members as they
    // are at the time of the call.
    serverProfileManager_ = std::make_unique<server::ServerProfileManager>(
        ServerProfileService(),
        server::ServerProfileRecords{GlobalUserDataContainer().AuthorizationData(),
                                     GlobalUserDataContainer().Statistics()},
        TobrinsServer(), ServerContext(), UserDataSaver(), TransactionSender(), AuthorizationService(),
        *profileSaveData_,
        server::ServerProfileManagerHooks{
            [this] {
                // Buffered records of every mode go to disk before the folders are packed.
                UserDataSaver().ForceSave();
            },
            {},
            [this] {
                // The service may be built after the accounts, so the pointer is tested on each
                // call and not captured now. Until it exists the hook answers with an empty
                // string.
                return remoteActionsControlService_ != nullptr
                           ? remoteActionsControlService_->GetRemoteActionsControlCaseCollectionSaveJson()
                           : std::string();
            }});
}

// Needs the accounts and, for the pointers handed over below, the progress removal and the remote
// actions service to be built first.
void ProjectContext::BuildProgressAndAuthManager() {
    profileComparator_ = std::make_unique<state::ProfileComparator>(
        GlobalUserDataContainer(), UserDataContainer(), ServerContext(), UserDataSaver(), [this] {
            // The config is looked up on each call, so one that is loaded or replaced later is
            // picked up. While there is none, the version is an empty string.
            const std::shared_ptr<config::BalanceVersionConfig>& config =
                GlobalAppConfigsContainer().BalanceVersionConfig();
            return config != nullptr ? config->CurrentVersion : std::string();
        });
    // removeProgressService_ and remoteActionsControlService_ are passed as plain pointers whose
    // value is taken now. If one of them were built afterwards, the manager would keep the null it
    // got here, unlike the hooks, which go through the root's accessors whenever they run.
    progressAndAuthManager_ = std::make_unique<server::ProgressAndAuthManager>(
        AuthorizationService(),
        server::ProgressAndAuthRecords{GlobalUserDataContainer().AuthorizationData(),
                                       GlobalUserDataContainer().FirstEnterData(),
                                       GlobalUserDataContainer().Statistics()},
        ServerContext(), ServerProfileManager(), *profileComparator_, removeProgressService_.get(),
        UserDataSaver(), TransactionSender(), remoteActionsControlService_.get(),
        server::ProgressAndAuthHooks{
            [this](std::int64_t index) { TobrinsAnalyticsFillCommonFields().SetSessionIndex(index); },
            [this] { return ReloadService().ReloadGameOnStart(); },
            [this] { return ReloadService().ReloadWholeGame(); },
            [this] { return ForceUpdateController().GameIsOutdatedShowForceUpdate(); },
            {}});
}

void ProjectContext::BuildProgressRemoval() {
    // The callback wants two things at once: a time received from the server and a startup time
    // other than 0. With server time known but the startup time still 0 it answers false, and no
    // removal is due yet.
    removeProgressService_ = std::make_unique<server::RemoveProgressService>(
        ServerContext(), TransactionSender(), TobrinsServer(), UserDataSaver(), AuthorizationService(),
        [this] {
            // A removal is due only by the server's clock, not by a guess from the device's.
            return ServerTime().HasServerTime() && common::ServerTime::GameStartupUtc() != 0;
        });
}

// The three services are built in order of use: the analytics provider needs a stream of the deep
// link service, and the resend service needs the deep link service itself. The progress and auth
// manager must exist before the first of them.
void ProjectContext::BuildDeepLinksAndResend() {
    server::AccountAnalytics startupAnalytics;
    startupAnalytics.SendEvent = [this](const std::string& name,
                                        const server::AccountAnalytics::Parameters& parameters,
                                        bool appMetricaOnly) {
        // The controller is looked up when an event is sent, not when the callback is made. With
        // appMetricaOnly true the event is addressed to AppMetrica alone, otherwise to all
        // analytics.
        TobrinsInitializeAnalyticsController().SendEvent(
            analytics::AnalyticsEventInfo(name,
                                          appMetricaOnly ? analytics::AnalyticsEventInfo::AppMetricaOnly()
                                                         : analytics::AnalyticsEventInfo::AllAnalytics(),
                                          parameters));
    };
    startupAnalytics.ReportError = [this](const std::string& group, const std::string& reason,
                                          const std::string& stackTrace) {
        TobrinsInitializeAnalyticsController().ReportError(group, reason, stackTrace);
    };
    const config::AppConfig& app = AppConfigProvider().Config();
    analytics::FacebookSdkBridge& facebook = SdkBridges().SdkProvider().FacebookSdk();
    server::DeepLinkSources sources;
    // The opening address is whatever the application reports at this moment, so this builder has
    // to run after the platform knows it. The filled struct is moved into the service below and
    // must not be read after that.
    sources.OpeningUrl = platform::engine::Application::AbsoluteUrl();
    sources.LinkActivated = platform::engine::Application::DeepLinkActivated();
    sources.FacebookDeepLink = facebook.DeepLink();
    sources.FacebookUrls = facebook.UrlDetectedStream();
    sources.FacebookDebugUrls = facebook.UrlDetectedDebugStream();
    deepLinkService_ = std::make_unique<server::DeepLinkService>(
        server::DeepLinkRecords{GlobalUserDataContainer().Statistics(),
                                GlobalUserDataContainer().AuthorizationData()},
        TransactionSender(), TobrinsServer(), ServerContext(), ProgressAndAuthManager(),
        std::move(startupAnalytics),
        server::DeepLinkHosts{app.DeepLinkWebDomain, app.DeepLinkFacebookTestHost}, std::move(sources));
    // The web domain is read from the config on each call here, while the deep link service above
    // gets the domain as it stands when it is built.
    saveProfileAnalyticsProvider_ = std::make_unique<server::SaveProfileAnalyticsProvider>(
        DeepLinkService().HandleDeepLinkStream2(), GlobalUserDataContainer().Statistics(),
        [this] { return AppConfigProvider().Config().DeepLinkWebDomain; });
    resendService_ = std::make_unique<server::ResendService>(ConnectionChecker(), ServerProfileManager(),
                                                             DeepLinkService(), ProgressAndAuthManager());
}

// Follows the chain from the pack to the configs provider, to the config text and to the address
// in its JSON. Whichever link is missing, the result is an empty string, which
// BuildGameServerClient takes as a game without a server. A missing key or asset stays silent in
// this method; an exception is logged.
std::string ProjectContext::Template::ReadGameServerUri(const state::GlobalAddressablesPack* pack) {
    // Read here, before the configs load, because the clock asks the server for its time first.
    if (pack == nullptr || !pack->GlobalAppConfigsProvider.HasKey()) {
        return {};
    }
    try {
        platform::assets::AssetLoader& loader = platform::assets::AssetLoader::Current();
        const auto provider =
            loader.ReadAsset<state::GlobalAppConfigsProvider>(pack->GlobalAppConfigsProvider.RuntimeKey());
        if (provider == nullptr || !provider->AppConfigTextAsset.HasKey()) {
            return {};
        }
        const auto text =
            loader.ReadAsset<platform::assets::TextAsset>(provider->AppConfigTextAsset.RuntimeKey());
        if (text == nullptr) {
            return {};
        }
        // The scope is a named local so that it lives through the parse below; as an unnamed
        // temporary it would end before the parse starts.
        const platform::json::DocumentScope scope(text->File, text->Text,
                                                  provider->AppConfigTextAsset.RuntimeKey());
        const std::optional<config::AppConfig> app = platform::json::FromJson<config::AppConfig>(text->Text);
        // Text that yields no config gives an empty address, the same result as a config whose
        // address is empty.
        return app ? app->GameServerUri : std::string();
    } catch (...) {
        ProjectContextServerBindingsLog().Error(
            "The game server's address could not be read; the game runs offline: {}",
            platform::log::DescribeException(std::current_exception()));
        return {};
    }
}

// Ends in one of two states. Online, the HTTP client, the controller, the checker and the server
// all exist; offline, only the checker and the server do, so httpClient_ and clientController_ may
// be null for the rest of the run.
void ProjectContext::BuildGameServerClient() {
    const std::string& uri = template_.GameServerUri;
    // Both objects are created without arguments, so the services that take the checker and the
    // server by reference can be built offline just as they are online.
    const auto offline = [this] {
        connectionChecker_ = std::make_unique<server::ConnectionChecker>();
        tobrinsServer_ = std::make_unique<server::TobrinsServer>();
    };
    if (uri.empty()) {
        ProjectContextServerBindingsLog().Log("No game server is configured: the game runs offline");
        offline();
        return;
    }
    // Three verdicts break out of the switch and go on to the client; Refused is the one that
    // returns early. There is no default branch, so a new verdict needs its own case, or it would
    // fall through to the online path without a word.
    switch (server::GameServerAddress::Check(uri, kDevelopmentBuild)) {
        case server::GameServerAddress::Verdict::Encrypted:
            break;
        case server::GameServerAddress::Verdict::PlainOnThisMachine:
            ProjectContextServerBindingsLog().Log(
                "The game server {} is a plain http:// address; taken since its host is this machine", uri);
            break;
        case server::GameServerAddress::Verdict::PlainForDevelopment:
            ProjectContextServerBindingsLog().Warning(
                "The game server {} is a plain http:// address: the access token travels in clear (taken "
                "in a development build only)",
                uri);
            break;
        case server::GameServerAddress::Verdict::Refused:
            ProjectContextServerBindingsLog().Error(
                "The game server {} is no https:// address, and a plain one would send the access token in "
                "clear; the game runs offline",
                uri);
            offline();
            return;
    }
    ProjectContextServerBindingsLog().Log("The game server is {}", uri);
    // The HTTP client comes first because the controller and the checker both take a reference to
    // it. The size limit falls back to the default only when the template sets none; a limit set
    // to 0 is passed on as 0.
    httpClient_ = std::make_unique<platform::http::CurlHttpClient>(
        platform::http::CurlHttpClient::DefaultTimeoutMilliseconds,
        template_.MaxServerAnswerBytes.value_or(platform::http::CurlHttpClient::DefaultMaxBodyBytes));
    clientController_ = std::make_unique<server::ClientController>(*httpClient_);
    // The server's own address is what the game needs to reach; a public host says nothing of it.
    connectionChecker_ =
        std::make_unique<server::ConnectionChecker>(*httpClient_, std::vector<std::string>{uri});
    // Built last, as it takes references to the controller and the checker. It gets the same
    // address that the checker probes, so the two cannot disagree about which server is meant.
    tobrinsServer_ = std::make_unique<server::TobrinsServer>(
        *clientController_, *connectionChecker_,
        server::TobrinsServerSettings{uri, template_.CodeVersionConfig.Version});
}

}  // namespace tobrins::startup
