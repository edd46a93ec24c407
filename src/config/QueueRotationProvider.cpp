/*
 * Keeps one queue of rotation names per event type and consumes it from the front, so each call to
 * GetRotation changes what the next one returns.
 */
#include "config/QueueRotationProvider.h"

#include <stdexcept>

namespace tobrins::config {

QueueRotationProvider::QueueRotationProvider(std::vector<std::pair<common::EventType, Queue>> rotations) {
    for (auto& [eventType, queue] : rotations) {
        if (!rotationByEvent_.emplace(eventType, std::move(queue)).second) {
            throw std::invalid_argument("QueueRotationProvider> The event type " +
                                        std::to_string(static_cast<int>(eventType)) + " is listed twice");
        }
    }
}

std::string QueueRotationProvider::GetRotation(common::EventType eventType) {
    const auto found = rotationByEvent_.find(eventType);
    // An unknown event type and a used-up queue give the same empty answer; a drained queue stays
    // in the map.
    if (found == rotationByEvent_.end() || found->second.empty()) {
        return {};
    }
    // Moved out before pop_front destroys the element.
    std::string rotation = std::move(found->second.front());
    found->second.pop_front();
    return rotation;
}

}  // namespace tobrins::config
