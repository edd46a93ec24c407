/*
 * Decides whether the run is online or offline and builds the client side of the game server to
 * match. ReadGameServerUri digs the address out of the packed app config, and BuildClient checks
 * it and creates either the full client or the argument-free offline forms. BindGameServerClient
 * then adds the transaction sender and the server clock on top, the same way for both cases. An
 * empty address is the sign for offline throughout, so a missing or unreadable config leads to an
 * offline run and not to a failed start.
 */
#include "startup/roots/project/GameServerModule.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ServerTime.h"
#include "config/AppConfig.h"
#include "config/AppConfigProvider.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/ClientController.h"
#include "server/ConnectionChecker.h"
#include "server/GameServerAddress.h"
#include "server/ServerTimeSynchronizer.h"
#include "server/TobrinsServer.h"
#include "server/TobrinsServerSettings.h"
#include "server/TransactionSender.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/PlatformModule.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsProvider.h"
#include "userdata/InstallTimeService.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::startup {
namespace {

#if TOBRINS_DEV_BUILD
constexpr bool kDevelopmentBuild = true;
#else
// An undefined macro counts as 0 in #if, so a build that does not set TOBRINS_DEV_BUILD gets this
// value.
constexpr bool kDevelopmentBuild = false;
#endif

// A function-local static is created on first use, so the log also works for ReadGameServerUri,
// which is static and needs no module object.
const platform::log::FeatureLog& GameServerLog() {
    static const platform::log::FeatureLog log("Server");
    return log;
}

}  // namespace

GameServerModule::GameServerModule(ProjectContext& ctx) : ctx_(ctx) {}

GameServerModule::~GameServerModule() = default;

// Follows the chain from pack to provider asset to text asset to parsed AppConfig, and returns its
// address. A missing link returns an empty string without a log line; an exception on the way is
// logged and gives the same empty string.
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
        const platform::json::DocumentScope scope(text->File, text->Text,
                                                  provider->AppConfigTextAsset.RuntimeKey());
        const std::optional<config::AppConfig> app = platform::json::FromJson<config::AppConfig>(text->Text);
        // A text that parses to no config counts as having no address.
        return app ? app->GameServerUri : std::string();
    } catch (...) {
        GameServerLog().Error("The game server's address could not be read; the game runs offline: {}",
                              platform::log::DescribeException(std::current_exception()));
        return {};
    }
}

// Sets connectionChecker_ and tobrinsServer_ on every path. httpClient_ and clientController_ stay
// null in an offline run, so code that touches them directly has to allow for that.
void GameServerModule::BuildClient() {
    const std::string& uri = ctx_.RootTemplate().GameServerUri;
    const auto offline = [this] {
        connectionChecker_ = std::make_unique<server::ConnectionChecker>();
        tobrinsServer_ = std::make_unique<server::TobrinsServer>();
    };
    if (uri.empty()) {
        GameServerLog().Log("No game server is configured: the game runs offline");
        offline();
        return;
    }
    switch (server::GameServerAddress::Check(uri, kDevelopmentBuild)) {
        case server::GameServerAddress::Verdict::Encrypted:
            break;
        case server::GameServerAddress::Verdict::PlainOnThisMachine:
            GameServerLog().Log(
                "The game server {} is a plain http:// address; taken since its host is this machine", uri);
            break;
        case server::GameServerAddress::Verdict::PlainForDevelopment:
            GameServerLog().Warning(
                "The game server {} is a plain http:// address: the access token travels in clear (taken "
                "in a development build only)",
                uri);
            break;
        case server::GameServerAddress::Verdict::Refused:
            GameServerLog().Error(
                "The game server {} is no https:// address, and a plain one would send the access token in "
                "clear; the game runs offline",
                uri);
            offline();
            return;
    }
    GameServerLog().Log("The game server is {}", uri);
    // The template's limit on the answer size replaces the default only when it is set: 4096 there
    // gives a limit of 4096 bytes, an unset one gives DefaultMaxBodyBytes. A set 0 is passed on as
    // 0, because value_or looks at presence and not at the value.
    httpClient_ = std::make_unique<platform::http::CurlHttpClient>(
        platform::http::CurlHttpClient::DefaultTimeoutMilliseconds,
        ctx_.RootTemplate().MaxServerAnswerBytes.value_or(
            platform::http::CurlHttpClient::DefaultMaxBodyBytes));
    // From here each object is handed references to the ones before it, so the order of
    // construction is fixed: HTTP client, controller, checker, server.
    clientController_ = std::make_unique<server::ClientController>(*httpClient_);
    // The server's own address is what the game needs to reach; a public host says nothing of it.
    connectionChecker_ =
        std::make_unique<server::ConnectionChecker>(*httpClient_, std::vector<std::string>{uri});
    tobrinsServer_ = std::make_unique<server::TobrinsServer>(
        *clientController_, *connectionChecker_,
        server::TobrinsServerSettings{uri, ctx_.RootTemplate().CodeVersionConfig.Version});
}

// The platform module has to be bound already, since its saver is passed on here.
void GameServerModule::BindGameServerClient() {
    BuildClient();
    transactionSender_ = std::make_unique<server::TransactionSender>();
    server::ServerTimeSynchronizer::Settings timeSettings;
    // Reads the default out of the same field it assigns, so a template without a skew leaves the
    // Settings value as it was.
    timeSettings.MaxClockSkewSeconds =
        ctx_.RootTemplate().MaxServerClockSkewSeconds.value_or(timeSettings.MaxClockSkewSeconds);
    // A callback, so the saved install time is read when the synchronizer asks and not while
    // binding.
    timeSettings.SavedInstallTimeUtc = [this] {
        return ctx_.Platform().InstallTimeService().ReadSavedInstallTimeUtc();
    };
    // Works for an offline run too, because BuildClient leaves a checker and a server behind in
    // both cases.
    serverTime_ = std::make_unique<server::ServerTimeSynchronizer>(
        ConnectionChecker(), ctx_.Platform().UserDataSaver(), TobrinsServer(), TransactionSender(),
        std::move(timeSettings));
}

}  // namespace tobrins::startup
