/*
 * Ties the Status flag to the name "status" for reflection, and instantiates here what the header
 * declares extern.
 */
#include "server/ServerLivenessResponse.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::server {

void ServerLivenessResponse::Describe(platform::reflect::TypeBuilder<ServerLivenessResponse>& type) {
    type.Name("ServerLivenessResponse").Field("Status", &ServerLivenessResponse::Status, "status");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::ServerLivenessResponse)
