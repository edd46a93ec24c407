/*
 * Teleports a solid body that enters the owner's trigger to its mirror place in x, keeping y and
 * z.
 */
#include "vudovorav/UpgradeCollisionsListener.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

void UpgradeCollisionsListener::Awake() {
    auto* body = Owner().GetComponent<platform::physics::Body>();
    if (body == nullptr) {
        VudovoravLog().Error("The upgrade station's listener {} has no body", Owner().Name());
        return;
    }
    // The handler holds a bare this, so the subscription is kept for OnDestroy to end.
    entering_ =
        body->OnTriggerEnter([this](const platform::physics::ContactEvent& contact) { OnEnter(contact); });
}

void UpgradeCollisionsListener::OnEnter(const platform::physics::ContactEvent& contact) {
    if (contact.other == nullptr || contact.otherIsSensor) {
        return;
    }
    const platform::engine::Vector3 position = contact.other->Position();
    const float middle = GetTransform().Position().x + middleX_;
    // With the middle at x 3, a body at 2.5 lands at 3.5.
    contact.other->Teleport({2.0f * middle - position.x, position.y, position.z});
}

}  // namespace tobrins::vudovorav
