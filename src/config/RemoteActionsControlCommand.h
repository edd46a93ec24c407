#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The one-time commands the remote configuration may address to a device. Written by name; never
// renumber.
enum class RemoteActionsControlCommand : std::int32_t {
    SendMarketingEvents = 0,
};

inline void Describe(platform::reflect::EnumBuilder<RemoteActionsControlCommand>& type) {
    type.Name("RemoteActionsControlCommand")
        .Value("SendMarketingEvents", RemoteActionsControlCommand::SendMarketingEvents)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
