#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <optional>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "server/DebugBlock.h"
#include "server/Error.h"

namespace tobrins::server {

// The base of every game-server response. A derived response describes itself with
// `.Base<TobrinsServerResponse>()` and its own members.
struct TobrinsServerResponse {
    virtual ~TobrinsServerResponse() = default;

    std::map<std::string, DebugBlock> Debug;
    // Present on failures.
    std::optional<server::Error> Error;

    static void Describe(platform::reflect::TypeBuilder<TobrinsServerResponse>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::TobrinsServerResponse)
