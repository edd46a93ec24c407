/*
 * Describes the remote-config request and response to the reflection layer and instantiates their
 * support here, matching the extern lines in the header.
 */
#include "server/RemoteConfigTransaction.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void RemoteConfigRequest::Describe(platform::reflect::TypeBuilder<RemoteConfigRequest>& type) {
    type.Name("RemoteConfigRequest");
}

void RemoteConfigResponse::Describe(platform::reflect::TypeBuilder<RemoteConfigResponse>& type) {
    // The key "dynamicPromo" fills RemoteConfigs; the two names differ.
    type.Name("RemoteConfigResponse")
        .Base<TobrinsServerResponse>()
        .Field("RemoteConfigs", &RemoteConfigResponse::RemoteConfigs, "dynamicPromo");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::RemoteConfigRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::RemoteConfigResponse)
