/*
 * Ties the vudovorav's parts together: passes the player's input to the vehicle and, once a frame,
 * turns the position along the track's y axis into a fragment index. Subscribers hear of an index
 * only when it differs from the last one.
 */
#include "vudovorav/VudovoravMainFragment.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/VehicleController.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravSpeedBoost.h"
#include "vudovorav/VudovoravTrack.h"
#include "vudovorav/VudovoravViewSwitcher.h"

namespace tobrins::vudovorav {

// The copied pointers still lead into the source's tree; each must be mapped to the clone's own
// part.
void VudovoravMainFragment::OnCloned(const platform::engine::CloneMap& map) {
    parts_.Views = map.Map(parts_.Views);
    parts_.Vehicle = map.Map(parts_.Vehicle);
    parts_.SpeedBoost = map.Map(parts_.SpeedBoost);
    parts_.MagnetBoost = map.Map(parts_.MagnetBoost);
    parts_.Effects = map.Map(parts_.Effects);
}

platform::engine::Vector3 VudovoravMainFragment::Forward() const {
    // Without a vehicle the heading is +y, the axis Update measures progress on.
    return parts_.Vehicle != nullptr ? parts_.Vehicle->Forward()
                                     : platform::engine::Vector3{0.0f, 1.0f, 0.0f};
}

platform::engine::Vector3 VudovoravMainFragment::Right() const {
    return parts_.Vehicle != nullptr ? parts_.Vehicle->Right() : platform::engine::Vector3{1.0f, 0.0f, 0.0f};
}

void VudovoravMainFragment::UpdateControls(float steering, float motor) {
    if (parts_.Vehicle != nullptr) {
        parts_.Vehicle->SetSteering(steering);
        parts_.Vehicle->SetMotor(motor);
    }
}

void VudovoravMainFragment::Update() {
    const platform::engine::GameObject* models =
        parts_.Views != nullptr ? parts_.Views->ModelsRoot() : nullptr;
    // The models' root, where there is one, decides the position rather than this object's own
    // transform.
    const float along = (models != nullptr ? models->GetTransform().Position() : GetTransform().Position()).y;
    const std::int32_t index = FragmentIndexAt(along);
    if (index != fragmentIndex_) {
        // Stored before the report, so a subscriber calling FragmentIndex() already reads the new
        // value.
        fragmentIndex_ = index;
        fragmentChanged_.OnNext(index);
    }
}

}  // namespace tobrins::vudovorav
