#pragma once

#include "common/EventType.h"
#include "platform/task/Task.h"

namespace tobrins::events {

// Loads the configs of an event type for the current main and event balance versions (the
// content service behind it lives above the features).
class IEventConfigsLoader {
public:
    virtual ~IEventConfigsLoader() = default;

    virtual platform::task::Task<> LoadConfigsForEvent(common::EventType eventType) = 0;
};

}  // namespace tobrins::events
