/*
 * Draws a weighted rotation for an event type, records it with the coolness used, requests a save
 * and then notifies subscribers. TryGetRotation reads the same record.
 */
#include "state/OldRotationService.h"

#include "common/WeightedBag.h"
#include "events/OldCoolnessService.h"
#include "state/GlobalConfigContainer.h"

namespace tobrins::state {

OldRotationService::OldRotationService(const GlobalConfigContainer& config,
                                       userdata::IUserDataProxy<userdata::RotationData>& record,
                                       const events::OldCoolnessService& oldCoolness)
    : config_(config), record_(record), oldCoolness_(oldCoolness) {}

void OldRotationService::SetRotation(common::EventType eventType) {
    // Read once, so the coolness stored below is the one that chose the weights.
    const std::int32_t coolness = oldCoolness_.Coolness();
    const config::OldCoolnessConfig::RotationWeights weights =
        config_.OldCoolnessConfig().GetWeights(coolness, eventType);
    std::string rotationId;
    common::WeightedBag<std::string> bag(weights);
    if (!bag.GetFromBag(rotationId) && !weights.empty()) {
        rotationId = weights.begin()->first;
    }
    userdata::RotationData& record = record_.ReadWrite();
    // Replaces an earlier draw for the same event type, so one is kept per type.
    record.LastIssuedVariants.insert_or_assign(eventType, rotationId);
    record.CoolnessOnLastIssuedVariant.insert_or_assign(eventType, coolness);
    record_.RequestSave();
    // Comes last, so a subscriber calling TryGetRotation sees the new draw.
    onRotationChangesSubject_.OnNext();
}

bool OldRotationService::TryGetRotation(common::EventType eventType, std::string& rotationId) const {
    return record_.ReadOnly().TryGetRotation(eventType, rotationId);
}

}  // namespace tobrins::state
