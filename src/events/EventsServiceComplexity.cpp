#include "events/EventsService.h"

#include <utility>

namespace tobrins::events {

// Rotation and complexity in their simplest safe form: no variant is chosen, so every mode uses
// the default configs.

platform::numeric::BigInteger EventsService::GetMagicPointsForEventCalculations() const {
    return platform::numeric::BigInteger(0);
}

std::int32_t EventsService::GetEventId() const {
    return 0;
}

bool EventsService::CanUseNewSegmentationLogic() const {
    return true;
}

void EventsService::InitializeEventDataIfRequired(EventState state) {
    static_cast<void>(state);
}

void EventsService::UpdateRotationAndComplexity() {}

std::string EventsService::CurrentRotationID() const {
    return {};
}

config::ComplexitySpecificConfig EventsService::CheckUpdateComplexityVariant() {
    return eventData_->GetComplexitySpecificConfig();
}

platform::task::Task<> EventsService::ChangeRotationFromCheat(std::string newRotation) {
    static_cast<void>(newRotation);
    co_return;
}

}  // namespace tobrins::events
