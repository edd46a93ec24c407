#include "vudovorav/VudovoravResourceCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "vudovorav/VudovoravLog.h"
#include "vudovorav/VudovoravResourceItem.h"

namespace tobrins::vudovorav {

void VudovoravResourceCollider::SetEnabled(bool enabled) {
    Owner().SetActive(enabled);
}

void VudovoravResourceCollider::Awake() {
    auto* body = Owner().GetComponent<platform::physics::Body>();
    if (body == nullptr) {
        VudovoravLog().Error("The resource collider {} has no body and collects nothing", Owner().Name());
        return;
    }
    entering_ =
        body->OnTriggerEnter([this](const platform::physics::ContactEvent& contact) { OnEnter(contact); });
}

void VudovoravResourceCollider::OnDestroy() {
    entering_.Dispose();
}

void VudovoravResourceCollider::OnEnter(const platform::physics::ContactEvent& contact) {
    // Only solid shapes are taken: a magnet's reach passing over the mouth is not an item. A mouth
    // shut earlier in the same step takes nothing more.
    if (contact.other == nullptr || contact.otherIsSensor || !Owner().ActiveInHierarchy()) {
        return;
    }
    auto* item = contact.other->Owner().GetComponent<VudovoravResourceItem>();
    // An item already taken (by another collider in the same step) counts once.
    if (item == nullptr || !item->IsValid()) {
        return;
    }
    item->DestroyResourceItem(contact.otherShape, soundPlayer_);
    collected_.OnNext(item->Type);
}

}  // namespace tobrins::vudovorav
