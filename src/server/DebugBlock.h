#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::server {

// What the server tells about how it handled a request, for people reading the logs.
struct DebugBlock {
    std::map<std::int32_t, std::string> Events;

    static void Describe(platform::reflect::TypeBuilder<DebugBlock>& type);
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::DebugBlock)
