#pragma once

#include <string>

#include "events/EventType.h"

namespace tobrins::config {

// Which rotation of an event the offline config check loads next.
class IRotationProvider {
public:
    virtual ~IRotationProvider() = default;

    virtual std::string GetRotation(events::EventType eventType) = 0;
};

}  // namespace tobrins::config
