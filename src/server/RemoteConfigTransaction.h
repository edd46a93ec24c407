#pragma once

#include "platform/reflect/ExternType.h"

#include "config/IServerRemoteConfigsResponse.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"

namespace tobrins::server {

// Asks for the server configs; it carries nothing but what every request carries.
struct RemoteConfigRequest : TobrinsServerRequest {
    RemoteConfigRequest() : TobrinsServerRequest(Endpoints::RemoteConfigGet) {}

    static void Describe(platform::reflect::TypeBuilder<RemoteConfigRequest>& type);
};

struct RemoteConfigResponse : TobrinsServerResponse, config::IServerRemoteConfigsResponse {
    // "dynamicPromo"; null when the answer has none.
    platform::json::Value RemoteConfigs;

    const platform::json::Value& ServerRemoteConfigs() const override { return RemoteConfigs; }

    static void Describe(platform::reflect::TypeBuilder<RemoteConfigResponse>& type);
};

// The answer reaches the server configs through the context's remote-config stream.
class RemoteConfigTransaction final : public ServerTransaction<RemoteConfigRequest, RemoteConfigResponse> {
public:
    using ServerTransaction::ServerTransaction;

    RemoteConfigRequest CreateRequest() const override { return RemoteConfigRequest(); }
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::RemoteConfigRequest)
TOBRINS_REFLECT_EXTERN(tobrins::server::RemoteConfigResponse)
