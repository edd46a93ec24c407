/*
 * Builds the request that starts a game session and keeps what the answer brings. CreateRequest
 * chooses the platform name and credential by start type, then adds the session data common to all
 * types. Execute sends, and stores the access token, user id and session in the shared server
 * context. A login and a plain refresh differ in whether the request carries the stored token and
 * whether the constructor's context flag counts.
 */
#include "server/GameStartTransaction.h"

#include <utility>

#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/codec/Digest.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/InstantiateType.h"
#include "server/SessionClientDataProvider.h"

namespace tobrins::server {
namespace {

using platform::json::Value;
using userdata::GameStartType;

// The three providers share this shape and differ only in the credential's key: Google gives
// {"viewer_id": Id, "code": Token}, while Facebook uses "access_token" and Apple "token".
Value ProviderData(const char* credentialKey, const GameStartRequestParams& params) {
    Value data = Value::MakeObject();
    data.Append("viewer_id", params.Id);
    data.Append(credentialKey, params.Token);
    return data;
}

}  // namespace

void BaseGameStartRequest::Describe(platform::reflect::TypeBuilder<BaseGameStartRequest>& type) {
    type.Name("BaseGameStartRequest")
        .Field("PlatformName", &BaseGameStartRequest::PlatformName, "platformName")
        .Field("SessionData", &BaseGameStartRequest::SessionData, "sessionData")
        .Field("SessionHistory", &BaseGameStartRequest::SessionHistory, "sessionHistory")
        .Field("PlatformData", &BaseGameStartRequest::PlatformData, "platformData")
        .Field("OriginUserId", &BaseGameStartRequest::OriginUserId, "originUserId");
}

// Some keys are far from their members: the access token arrives as "at" and RemoteConfigs as
// "dynamicPromo".
void GameStartResponse::Describe(platform::reflect::TypeBuilder<GameStartResponse>& type) {
    type.Name("GameStartResponse")
        .Base<KeysAndCrownsBaseResponse>()
        .Field("Token", &GameStartResponse::Token, "at")
        .Field("User", &GameStartResponse::User, "user")
        .Field("Game", &GameStartResponse::Game, "game")
        .Field("Payments", &GameStartResponse::Payments, "payments")
        .Field("Admin", &GameStartResponse::Admin, "admin")
        .Field("SessionIndexes", &GameStartResponse::SessionIndexes, "sessionIndexes")
        .Field("RemoteConfigs", &GameStartResponse::RemoteConfigs, "dynamicPromo");
}

// The session data provider is kept by reference and must outlive the transaction, while the
// parameters and secrets are owned.
GameStartTransaction::GameStartTransaction(GameStartRequestParams startRequestParams, TobrinsServer& server,
                                           SessionClientDataProvider& sessionClientData,
                                           ServerContext& context, std::int32_t originalUserId,
                                           bool isNeedUpdateServerContext, GameServerSecrets secrets)
    : ServerTransaction(server, context),
      params_(std::move(startRequestParams)),
      sessionClientData_(sessionClientData),
      originalUserId_(originalUserId),
      isNeedUpdateServerContext_(isNeedUpdateServerContext),
      secrets_(std::move(secrets)) {}

// The two texts are joined without a separator, so "dev1" and "xy" hash as "dev1xy". Another order
// or an added character would give a different key.
std::string GameStartTransaction::AuthKey(const std::string& deviceId, const GameServerSecrets& secrets) {
    return platform::codec::Digest::Md5Hex(deviceId + secrets.AuthKeySalt);
}

BaseGameStartRequest GameStartTransaction::CreateRequest() const {
    BaseGameStartRequest request;
    switch (params_.StartType) {
        case GameStartType::Default:
            // A refresh names no platform and leaves PlatformName unset.
            break;
        case GameStartType::Mobile: {
            // Read once and used for both fields, so the key is computed from the very id that is
            // sent.
            const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
            request.PlatformName = "mb";
            request.PlatformData = Value::MakeObject();
            request.PlatformData.Append("device_id", deviceId);
            request.PlatformData.Append("auth_key", AuthKey(deviceId, secrets_));
            break;
        }
        case GameStartType::Fb:
            request.PlatformName = "fb";
            request.PlatformData = ProviderData("access_token", params_);
            break;
        case GameStartType::Apple:
            request.PlatformName = "apple";
            request.PlatformData = ProviderData("token", params_);
            break;
        case GameStartType::Google:
            request.PlatformName = "google";
            request.PlatformData = ProviderData("code", params_);
            break;
    }
    // Only provider logins name the original user. A device login leaves OriginUserId unset, as a
    // refresh does.
    if (params_.StartType == GameStartType::Fb || params_.StartType == GameStartType::Apple ||
        params_.StartType == GameStartType::Google) {
        request.OriginUserId = originalUserId_;
    }
    // A login proves itself by its platform data, so the stored token is left out. For Default the
    // request keeps its own defaults, and IsNeedUpdateServerContext stays true whatever the
    // constructor was given.
    if (params_.StartType != GameStartType::Default) {
        request.AddAtToken = false;
        request.IsNeedUpdateServerContext = isNeedUpdateServerContext_;
    }
    request.SessionData = sessionClientData_.Session();
    request.SessionHistory = sessionClientData_.History();
    return request;
}

platform::task::Task<> GameStartTransaction::Execute() {
    // If sending throws, the coroutine ends here and the context keeps its earlier token, user id
    // and session.
    const GameStartResponse response = co_await Send();
    // No co_await stands between these assignments, so the coroutine cannot be suspended with only
    // some of them done.
    Context().AuthToken = response.Token;
    Context().SetUserId(response.User.Id);
    Context().Session = response.Game.Session;
}

}  // namespace tobrins::server

// Both types are declared with the matching extern macro in the header, so a type added there
// needs its line here.
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::BaseGameStartRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::GameStartResponse)
