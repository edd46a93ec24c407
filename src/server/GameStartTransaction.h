#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "config/IServerRemoteConfigsResponse.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/Game.h"
#include "server/GameServerSecrets.h"
#include "server/KeysAndCrownsBaseResponse.h"
#include "server/Payment.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/User.h"
#include "userdata/GameStartType.h"
#include "userdata/SessionClientData.h"
#include "userdata/SessionHistoryClientData.h"

namespace tobrins::server {

class SessionClientDataProvider;

// How a game start signs in (not sent): the provider's user id and its credential.
struct GameStartRequestParams {
    userdata::GameStartType StartType = userdata::GameStartType::Default;
    std::string Id;
    std::string Token;
};

// "game/start": the session refresh (Default, with the stored access token) or a login with a
// device key or a provider's credential in "platformData" (without "at").
struct BaseGameStartRequest : TobrinsServerRequest {
    BaseGameStartRequest() : TobrinsServerRequest(Endpoints::GameStart) {}

    // Whether the answer's keys-and-crowns state replaces the server context's.
    bool IsNeedUpdateServerContext = true;
    std::optional<std::string> PlatformName;
    userdata::SessionClientData SessionData;
    std::map<std::int32_t, userdata::SessionHistoryClientData> SessionHistory;
    platform::json::Value PlatformData;
    std::optional<std::int32_t> OriginUserId;

    static void Describe(platform::reflect::TypeBuilder<BaseGameStartRequest>& type);
};

struct GameStartResponse : KeysAndCrownsBaseResponse, config::IServerRemoteConfigsResponse {
    // The access token for later requests.
    std::string Token;
    server::User User;
    server::Game Game;
    std::map<std::int32_t, Payment> Payments;
    bool Admin = false;
    std::map<std::int64_t, std::int64_t> SessionIndexes;
    platform::json::Value RemoteConfigs;

    const server::KeysAndCrowns& GetKeysAndCrowns() const override { return Game.KeysAndCrowns; }
    const platform::json::Value& ServerRemoteConfigs() const override { return RemoteConfigs; }

    static void Describe(platform::reflect::TypeBuilder<GameStartResponse>& type);
};

class GameStartTransaction final : public ServerTransaction<BaseGameStartRequest, GameStartResponse> {
public:
    GameStartTransaction(GameStartRequestParams startRequestParams, TobrinsServer& server,
                         SessionClientDataProvider& sessionClientData, ServerContext& context,
                         std::int32_t originalUserId, bool isNeedUpdateServerContext,
                         GameServerSecrets secrets);

    // Throws "Session isn't initialized" before the session was started.
    BaseGameStartRequest CreateRequest() const override;
    // Sends, then keeps the token, the user id and the session in the context.
    platform::task::Task<> Execute() override;

    // The 32 hexadecimal digits of the MD5 of the device id followed by the shared text.
    static std::string AuthKey(const std::string& deviceId, const GameServerSecrets& secrets);

private:
    GameStartRequestParams params_;
    SessionClientDataProvider& sessionClientData_;
    std::int32_t originalUserId_;
    bool isNeedUpdateServerContext_;
    GameServerSecrets secrets_;
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::BaseGameStartRequest)
TOBRINS_REFLECT_EXTERN(tobrins::server::GameStartResponse)
