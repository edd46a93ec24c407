/*
 * Turns a body's trigger contacts into an enter and an exit stream, letting through non-sensor
 * bodies whose owner has a VehicleController. Awake subscribes to the body and OnDestroy ends both
 * subscriptions, because their handlers capture this.
 */
#include "vudovorav/VudovoravHitTrigger.h"

#include "common/SoundType.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/VehicleController.h"
#include "vudovorav/VudovoravAudio.h"
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

bool VudovoravHitTrigger::IsVudovorav(const platform::physics::ContactEvent& contact) {
    return contact.other != nullptr && !contact.otherIsSensor &&
           contact.other->Owner().GetComponent<platform::physics::VehicleController>() != nullptr;
}

void VudovoravHitTrigger::Awake() {
    auto* body = Owner().GetComponent<platform::physics::Body>();
    // Without a body the trigger stays usable but silent: the error is logged and neither stream
    // ever fires.
    if (body == nullptr) {
        VudovoravLog().Error("The vault trigger {} has no body", Owner().Name());
        return;
    }
    entering_ = body->OnTriggerEnter([this](const platform::physics::ContactEvent& contact) {
        if (IsVudovorav(contact)) {
            // The sound is started before the stream fires, so it precedes whatever the
            // subscribers do.
            VudovoravAudio::StopAndPlay(common::SoundType::VudovoravVaultWallCollision);
            enter_.OnNext();
        }
    });
    leaving_ = body->OnTriggerExit([this](const platform::physics::ContactEvent& contact) {
        if (IsVudovorav(contact)) {
            exit_.OnNext();
        }
    });
}

void VudovoravHitTrigger::OnDestroy() {
    entering_.Dispose();
    leaving_.Dispose();
}

}  // namespace tobrins::vudovorav
