#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "server/Error.h"

namespace tobrins::server {

// A server error body that carries nothing but its error record.
struct ErrorResponse {
    server::Error Error;

    static void Describe(platform::reflect::TypeBuilder<ErrorResponse>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ErrorResponse)
