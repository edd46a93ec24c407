/*
 * Sets up two sources of remote configuration: a client that fetches values from a configured
 * address, and the game server's configs, which go to four config containers.
 * BindRemoteConfiguration comes early, because the records and reload modules take its container,
 * while BindServerRemoteConfigs needs both of those modules bound. Between fetches, the
 * application config supplies the address; adopting the content's version of it can change that
 * address and cause another fetch. The last method combines the fetched values with the
 * application config to decide whether remote content updates are off.
 */
#include "startup/roots/project/RemoteConfigModule.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/CampaignsConfig.h"
#include "config/AddressablesRemoteConfig.h"
#include "config/AppConfig.h"
#include "config/AppConfigProvider.h"
#include "config/DesktopRemoteConfigClient.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/IServerRemoteConfigContainer.h"
#include "config/IServerRemoteConfigsPayloadReader.h"
#include "config/JsonServerRemoteConfigsConverter.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonSettings.h"
#include "platform/log/Logger.h"
#include "server/ConnectionChecker.h"
#include "startup/ApplicationEventsService.h"
#include "startup/roots/EventReloadData.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/project/AccountsModule.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/GameServerModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "startup/roots/project/ReloadModule.h"
#include "state/EventConfigContainer.h"
#include "state/GlobalAppConfigsContainer.h"
#include "state/GlobalConfigContainer.h"
#include "state/ServerRemoteConfigsService.h"
#include "state/ServerRemoteConfigsUpdateHandler.h"
#include "state/SpecificConfigContainer.h"
#include "userdata/ServerCacheDataContainer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {
namespace {

// Beside the kept application config: the last document of remote values fetched whole.
constexpr const char* RemoteValuesCacheFileName = "remoteValues.json";

}  // namespace

RemoteConfigModule::RemoteConfigModule(ProjectContext& ctx) : ctx_(ctx) {}

RemoteConfigModule::~RemoteConfigModule() = default;

// Requires the connection checker of the game server module and the saver and application events
// of the platform module.
void RemoteConfigModule::BindRemoteConfiguration() {
    // Gets two directories: the build folder of the content and the global user data folder.
    appConfigProvider_ = std::make_unique<config::AppConfigProvider>(
        ctx_.RootTemplate().ContentDirectory / "build", userdata::UserDataSaver::GlobalDirectoryPath());
    // A client supplied by the root template takes precedence. In that case no HTTP client is
    // created here and the cache file isn't used by this module.
    remoteConfigClient_ = ctx_.RootTemplate().RemoteConfigClient;
    if (remoteConfigClient_ == nullptr) {
        // An HTTP client of its own even without an address yet: the content's application config,
        // adopted later in the start-up, may bring the first one.
        remoteConfigHttpClient_ = std::make_unique<platform::http::CurlHttpClient>();
        // The address is passed as a callback and read from the current config when asked for, so
        // one adopted later takes effect without rebuilding the client. The HTTP client is passed
        // as a raw pointer and must outlive this object.
        remoteConfigClient_ = std::make_shared<config::DesktopRemoteConfigClient>(
            remoteConfigHttpClient_.get(), [this] { return AppConfigProvider().Config().RemoteConfigsUri; },
            AppConfigProvider().PersistentAppConfigDirectory() / RemoteValuesCacheFileName);
    }
    // Has to follow the choice above, since RemoteConfigClient() hands it whichever client was
    // picked.
    firebaseRemoteConfigsService_ = std::make_unique<config::FirebaseRemoteConfigsService>(
        ctx_.GameServer().ConnectionChecker(), ctx_.Platform().ApplicationEventsService().ApplicationPause(),
        AppConfigProvider(), RemoteConfigClient());
    // The campaigns service and the A/B test service both take this container, so this method runs
    // before their modules bind them.
    firebaseRemoteConfigContainer_ =
        std::make_unique<config::FirebaseRemoteConfigContainer>(FirebaseRemoteConfigsService());
    // Done straight after construction, before the campaigns service that takes the container is
    // made.
    firebaseRemoteConfigContainer_->Keep<ads::CampaignsConfig>(true);
    // Made here but first used in BindServerRemoteConfigs, which is one more reason for this
    // method to run first.
    cacheDataContainer_ =
        std::make_unique<userdata::ServerCacheDataContainer>(ctx_.Platform().UserDataSaver());
}

// Needs the accounts, game server, content, records and reload modules bound: it takes streams
// from the reload service and the addresses of four config containers.
void RemoteConfigModule::BindServerRemoteConfigs() {
    serverRemoteConfigsPayloadReader_ = std::make_unique<config::JsonServerRemoteConfigsConverter>();
    // Adapts the reload service's streams to what the server configs need. The first mapping drops
    // the data and keeps only the signal that a reload is about to start; the second keeps only
    // the type of the event being entered.
    state::ServerRemoteConfigsService::ReloadStreams reloads{
        ctx_.Reload().ReloadService().BeforeEventReloadStream().Select(
            [](const std::shared_ptr<const EventReloadData>&) { return platform::reactive::Unit{}; }),
        ctx_.Reload().ReloadService().AfterEventReloadStream().Select(
            [](const std::shared_ptr<const EventReloadData>& data) {
                // Null data counts as the main mode. So null gives Main, and data whose Next.Type
                // is some other event type gives that type.
                return data != nullptr ? data->Next.Type : common::EventType::Main;
            }),
    };
    // The containers are passed as plain pointers and stay owned by the records and content
    // modules. The streams are moved in, so reloads must not be used after this.
    serverRemoteConfigsService_ = std::make_unique<state::ServerRemoteConfigsService>(
        ctx_.Accounts().ServerContext(), CacheDataContainer(), *serverRemoteConfigsPayloadReader_,
        ctx_.GameServer().TobrinsServer(), ctx_.GameServer().TransactionSender(), AppConfigProvider(),
        std::vector<config::IServerRemoteConfigContainer*>{
            &ctx_.Records().GlobalConfigContainer(), &ctx_.Content().GlobalAppConfigsContainer(),
            &ctx_.Records().SpecificConfigContainer(), &ctx_.Records().EventConfigContainer()},
        std::move(reloads));
    // Built over the service above, so it has to come second.
    serverRemoteConfigsUpdateHandler_ =
        std::make_unique<state::ServerRemoteConfigsUpdateHandler>(ServerRemoteConfigsService());
}

// Call it once the content's application config is loaded, since that config is what gets adopted.
platform::task::Task<> RemoteConfigModule::AdoptContentAppConfig() {
    // A copy, not a reference: the update below may overwrite the string, and a reference could
    // then compare the new address with itself and skip the fetch.
    const std::string before = AppConfigProvider().Config().RemoteConfigsUri;
    AppConfigProvider().UpdateAppConfig(ctx_.Content().GlobalAppConfigsContainer().App());
    const std::string& after = AppConfigProvider().Config().RemoteConfigsUri;
    // The remote values were asked for at an address the content now corrects, or at none (the
    // first start after an install): the switches read later in the start-up need them now.
    if (!after.empty() && after != before) {
        // Awaited, so the task finishes only after the fetch does. From an empty address to A it
        // fetches, and from A to B too; from A to A, or from A to empty, it doesn't.
        co_await FirebaseRemoteConfigsService().FetchAndActivate(true);
    }
}

// Works out the answer anew at each call and writes it to the log each time, so repeated calls
// repeat the log entry.
bool RemoteConfigModule::IsRemoteContentUpdateDisabled() const {
    const config::AddressablesRemoteConfig* remote =
        &FirebaseRemoteConfigContainer().AddressablesRemoteConfig();
    const std::string& version = ctx_.RootTemplate().CodeVersionConfig.Version;
    // Read from the current application config, so the result can differ before and after
    // AdoptContentAppConfig.
    const std::string& update = AppConfigProvider().Config().AddressablesRemoteUpdateVersion;
    // The decision belongs to the remote config object; this method only supplies the player's
    // code version and update version.
    const bool disabled = remote->IsUpdateDisabled(version, update);
    const platform::json::JsonSettings indented{platform::json::Formatting::Indented};
    // The arguments follow the placeholders in order: the loading switch, the two lists as
    // indented JSON, then the result, the version and the update.
    platform::log::Logger::Log(
        "Addressables> Firebase Block Update Values:\nAddressablesRemoteConfig.DisableRemotesLoading: {}\n"
        "AddressablesRemoteConfig.DisabledVersions: {}\nAddressablesRemoteConfig.DisabledUpdates: {}\n"
        "IS REMOTE CONFIG BLOCKED FOR USER? : {}. USER VERSION: {}. USER UPDATE: {}",
        remote->DisableRemotesLoading, platform::json::ToJson(remote->DisabledVersions, indented),
        platform::json::ToJson(remote->DisabledUpdates, indented), disabled, version, update);
    return disabled;
}

}  // namespace tobrins::startup
