/*
 * Joins an ordered map from action id to its control config with the remote-config interface, so
 * one object both holds the entries and answers with its own fixed name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "config/IRemoteConfig.h"
#include "config/RemoteActionsControlConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The remote commands by action id.
class RemoteActionsControlConfigsCollection
    : public platform::json::OrderedMap<std::string, RemoteActionsControlConfig>,
      public IRemoteConfig {
public:
    static constexpr const char* Name = "remote_actions_control";

    std::string RemoteName() const override { return Name; }
};

}  // namespace tobrins::config
