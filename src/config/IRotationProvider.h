#pragma once

#include <string>

#include "common/EventType.h"

namespace tobrins::config {

// Which rotation of an event the offline config check loads next.
class IRotationProvider {
public:
    virtual ~IRotationProvider() = default;

    virtual std::string GetRotation(common::EventType eventType) = 0;
};

}  // namespace tobrins::config
