/*
 * Narrows the body's collision starts to those where the other object carries an item, and
 * publishes that item as a bare pointer.
 */
#include "vudovorav/VudovoravCollisionsListener.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "vudovorav/VudovoravLog.h"
#include "vudovorav/VudovoravResourceItem.h"

namespace tobrins::vudovorav {

void VudovoravCollisionsListener::Awake() {
    auto* body = Owner().GetComponent<platform::physics::Body>();
    if (body == nullptr) {
        VudovoravLog().Error("The collision listener {} has no body", Owner().Name());
        return;
    }
    // Kept so that OnDestroy can end it, since the handler uses this.
    entering_ = body->OnCollisionEnter([this](const platform::physics::ContactEvent& contact) {
        if (contact.other == nullptr) {
            return;
        }
        // Objects without the component are passed over silently.
        if (auto* item = contact.other->Owner().GetComponent<VudovoravResourceItem>()) {
            enter_.OnNext(item);
        }
    });
}

}  // namespace tobrins::vudovorav
