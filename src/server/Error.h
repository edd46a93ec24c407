#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// The error record of a failed game-server request.
struct Error {
    // The server's exception name; its last "/"-separated part is the type name.
    std::string Exception;
    std::string Text;
    // Named values of the error ("scores" for a same-score rejection).
    std::map<std::string, std::string> Params;
    std::string File;
    std::map<std::int32_t, std::string> Trace;

    static void Describe(platform::reflect::TypeBuilder<Error>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::Error)
