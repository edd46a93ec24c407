#pragma once

#include "common/EventType.h"
#include "platform/task/Task.h"

namespace tobrins::config {

// A container of per-mode configs as the reloads see it: it rereads its configs for the mode of its
// last reload, or for another mode.
class IModeConfigReloadable {
public:
    virtual ~IModeConfigReloadable() = default;

    virtual platform::task::Task<> Reload() = 0;
    virtual platform::task::Task<> Reload(common::EventType eventType) = 0;
};

}  // namespace tobrins::config
