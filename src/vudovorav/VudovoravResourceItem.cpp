/*
 * Runs an item from free body to collected and removed. DestroyResourceItem ends its validity at
 * once and notes the time, and Update destroys the object later. ResourceItemRef lets others hold
 * an item across frames without keeping it alive.
 */
#include "vudovorav/VudovoravResourceItem.h"

#include "common/SoundType.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "platform/time/FrameClock.h"
#include "vudovorav/AudioPlayerUtil.h"

namespace tobrins::vudovorav {

void VudovoravResourceItem::Awake() {
    body_ = Owner().GetComponent<platform::physics::Body>();
}

void VudovoravResourceItem::SetKinematic(bool kinematic) {
    // body_ is null until Awake has found it, so earlier calls do nothing.
    if (valid_ && body_ != nullptr) {
        body_->SetType(kinematic ? platform::physics::BodyType::Kinematic
                                 : platform::physics::BodyType::Dynamic);
        if (kinematic) {
            // A kinematic body goes on at its velocity: a frozen item must stand still.
            body_->SetVelocity(platform::engine::Vector3::Zero());
            body_->SetAngularVelocity(0.0f);
        }
    }
}

void VudovoravResourceItem::Sleep() {
    if (valid_ && body_ != nullptr) {
        body_->Sleep();
    }
}

platform::engine::Vector3 VudovoravResourceItem::Velocity() const {
    return valid_ && body_ != nullptr ? body_->Velocity() : platform::engine::Vector3::Zero();
}

platform::engine::Vector3 VudovoravResourceItem::Position() const {
    return body_ != nullptr ? body_->Position() : GetTransform().Position();
}

void VudovoravResourceItem::DestroyResourceItem(int shape, AudioPlayerUtil& soundPlayer) {
    // Two colliders may take the same item in one step; the second call ends here, without a sound
    // or a new time.
    if (!valid_) {
        return;
    }
    soundPlayer.PlayIfRequired(common::SoundType::VudovoravCoinsEffect);
    if (body_ != nullptr) {
        body_->WakeUp();
        // An index outside the body's shapes is skipped, but the item still counts as collected.
        if (shape >= 0 && static_cast<std::size_t>(shape) < body_->ShapeCount()) {
            body_->SetShapeEnabled(shape, false);
        }
    }
    valid_ = false;
    collected_ = true;
    collectedAt_ = platform::time::FrameClock::Current().Time();
}

void VudovoravResourceItem::Update() {
    if (collected_ && platform::time::FrameClock::Current().Time() - collectedAt_ >= VanishSeconds) {
        // Cleared first so that a further Update does not ask for destruction again.
        collected_ = false;
        platform::engine::Destroy(Owner());
    }
}

ResourceItemRef::ResourceItemRef(VudovoravResourceItem& item) : object_(item.Owner().Weak()), item_(&item) {}

VudovoravResourceItem* ResourceItemRef::Get() const {
    // The lock is released on return, so the pointer is for use right away; call Get again later
    // instead of storing it.
    const std::shared_ptr<platform::engine::GameObject> object = object_.lock();
    return object ? item_ : nullptr;
}

}  // namespace tobrins::vudovorav
