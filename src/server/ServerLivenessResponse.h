#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The answer of a server's liveness probe.
struct ServerLivenessResponse {
    bool Status = false;

    static void Describe(platform::reflect::TypeBuilder<ServerLivenessResponse>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ServerLivenessResponse)
