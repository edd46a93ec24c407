#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The error body of the time responder, read for its log line when it does not answer with a time.
struct ErrorServerResponse {
    std::int32_t Code = 0;
    std::string Error;
    std::string Exception;
    std::string Text;

    static void Describe(platform::reflect::TypeBuilder<ErrorServerResponse>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::ErrorServerResponse)
