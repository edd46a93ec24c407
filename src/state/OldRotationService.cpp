#include "state/OldRotationService.h"

#include "common/WeightedBag.h"
#include "events/OldCoolnessService.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"

namespace tobrins::state {

OldRotationService::OldRotationService(const GlobalConfigContainer& config,
                                       state::GlobalUserDataContainer& globalUserData,
                                       const events::OldCoolnessService& oldCoolness)
    : config_(config), globalUserData_(globalUserData), oldCoolness_(oldCoolness) {}

void OldRotationService::SetRotation(common::EventType eventType) {
    const std::int32_t coolness = oldCoolness_.Coolness();
    const config::OldCoolnessConfig::RotationWeights weights =
        config_.OldCoolnessConfig().GetWeights(coolness, eventType);
    std::string rotationId;
    common::WeightedBag<std::string> bag(weights);
    if (!bag.GetFromBag(rotationId) && !weights.empty()) {
        rotationId = weights.begin()->first;
    }
    userdata::RotationData& record = globalUserData_.RotationData().ReadWrite();
    record.LastIssuedVariants.insert_or_assign(eventType, rotationId);
    record.CoolnessOnLastIssuedVariant.insert_or_assign(eventType, coolness);
    globalUserData_.RequestSave();
    onRotationChangesSubject_.OnNext();
}

bool OldRotationService::TryGetRotation(common::EventType eventType, std::string& rotationId) const {
    return globalUserData_.RotationData().ReadOnly().TryGetRotation(eventType, rotationId);
}

}  // namespace tobrins::state
