#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/EventType.h"
#include "config/IRotationProvider.h"

namespace tobrins::config {

// Hands out the rotations to check per event type, one after another.
class QueueRotationProvider final : public IRotationProvider {
public:
    using Queue = std::deque<std::string>;

    // Throws std::invalid_argument when an event type is listed twice.
    explicit QueueRotationProvider(std::vector<std::pair<common::EventType, Queue>> rotations);

    // The next rotation of the event type, taken off its queue; empty when none is left.
    std::string GetRotation(common::EventType eventType) override;

private:
    std::map<common::EventType, Queue> rotationByEvent_;
};

}  // namespace tobrins::config
