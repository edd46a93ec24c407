#include "startup/roots/ProjectContext.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/AppConfig.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/json/DocumentScope.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "server/ClientController.h"
#include "server/ConnectionChecker.h"
#include "server/TobrinsServer.h"
#include "server/TobrinsServerSettings.h"
#include "state/GlobalAddressablesPack.h"
#include "state/GlobalAppConfigsProvider.h"

namespace tobrins::startup {
namespace {

const platform::log::FeatureLog& ProjectContextServerBindingsLog() {
    static const platform::log::FeatureLog log("Server");
    return log;
}

}  // namespace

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
        return app ? app->GameServerUri : std::string();
    } catch (...) {
        ProjectContextServerBindingsLog().Error(
            "The game server's address could not be read; the game runs offline: {}",
            platform::log::DescribeException(std::current_exception()));
        return {};
    }
}

void ProjectContext::BuildGameServerClient() {
    const std::string& uri = template_.GameServerUri;
    if (uri.empty()) {
        ProjectContextServerBindingsLog().Log("No game server is configured: the game runs offline");
        connectionChecker_ = std::make_unique<server::ConnectionChecker>();
        tobrinsServer_ = std::make_unique<server::TobrinsServer>();
        return;
    }
    ProjectContextServerBindingsLog().Log("The game server is {}", uri);
    httpClient_ = std::make_unique<platform::http::CurlHttpClient>();
    clientController_ = std::make_unique<server::ClientController>(*httpClient_);
    // The server's own address is what the game needs to reach; a public host says nothing of it.
    connectionChecker_ =
        std::make_unique<server::ConnectionChecker>(*httpClient_, std::vector<std::string>{uri});
    tobrinsServer_ = std::make_unique<server::TobrinsServer>(
        *clientController_, *connectionChecker_,
        server::TobrinsServerSettings{uri, template_.CodeVersionConfig.Version});
}

}  // namespace tobrins::startup
