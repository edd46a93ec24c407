/*
 * Holds one remote command with its target user ids and its data, and describes them to
 * reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/RemoteActionsControlCommand.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One remote command: what to do, for which devices, with which data.
class RemoteActionsControlConfig {
public:
    // The default is a real command, so an object built without setting this field already names
    // SendMarketingEvents.
    RemoteActionsControlCommand CommandName = RemoteActionsControlCommand::SendMarketingEvents;
    std::vector<std::string> UserIds;
    // Kept as raw JSON values, so this type puts no fixed shape on the entries.
    std::vector<platform::json::Value> DataList;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RemoteActionsControlConfig>& type) {
        // Two external names differ from their members: CommandName is "command" and DataList is
        // "data".
        type.Name("RemoteActionsControlConfig")
            .Field("CommandName", &RemoteActionsControlConfig::CommandName, "command")
            .Field("UserIds", &RemoteActionsControlConfig::UserIds, "userIds")
            .Field("DataList", &RemoteActionsControlConfig::DataList, "data");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::RemoteActionsControlConfig)
