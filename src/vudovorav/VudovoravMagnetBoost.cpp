/*
 * Pulls nearby items towards the vudovorav for as long as boost time remains. Trigger events on
 * the reach shape keep caught_ up to date, and Step, run before each physics step, moves items
 * from there into magnetized_ and sets their velocities. Both maps are keyed by the address of the
 * item's object and hold weak references, so an item destroyed in between is noticed rather than
 * used. SetReach has to come before Awake, which checks the shape, works out the scaled reach and
 * subscribes.
 */
#include "vudovorav/VudovoravMagnetBoost.h"

#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "vudovorav/MagnetRing.h"
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

// Room is set aside up front so that catching items during play seldom allocates; it is no limit.
VudovoravMagnetBoost::VudovoravMagnetBoost() {
    caught_.reserve(Room);
    magnetized_.reserve(Room);
    dropped_.reserve(Room);
}

// Only the setup is copied. Caught items, remaining time and subscriptions start empty, and reach_
// is worked out again in the copy's Awake.
VudovoravMagnetBoost::VudovoravMagnetBoost(const VudovoravMagnetBoost& other)
    : Behaviour(other),
      body_(other.body_),
      sensorShape_(other.sensorShape_),
      radius_(other.radius_),
      force_(other.force_) {
    caught_.reserve(Room);
    magnetized_.reserve(Room);
    dropped_.reserve(Room);
}

// Until this runs, the copied body_ still points at the source object's body.
void VudovoravMagnetBoost::OnCloned(const platform::engine::CloneMap& map) {
    body_ = map.Map(body_);
}

void VudovoravMagnetBoost::SetReach(platform::physics::Body& body, int sensorShape, float radius) {
    body_ = &body;
    sensorShape_ = sensorShape;
    radius_ = radius;
}

void VudovoravMagnetBoost::SetConfig(const config::VudovoravGlobalConfig& global) {
    // NaN, infinity and anything up to 1 become 1: 0.5 gives 1, 2.5 stays 2.5.
    force_ = std::isfinite(global.MagnetBoostForce) && global.MagnetBoostForce > 1.0f
                 ? global.MagnetBoostForce
                 : 1.0f;
}

void VudovoravMagnetBoost::Boost(float seconds) {
    // Times add up: 5 seconds on top of 2 left make 7. A NaN let in here would stay in remaining_
    // through every later sum.
    if (std::isfinite(seconds) && seconds > 0.0f) {
        remaining_ += seconds;
    }
}

bool VudovoravMagnetBoost::IsMagnetized(const VudovoravResourceItem& item) const {
    return magnetized_.contains(&item.Owner());
}

void VudovoravMagnetBoost::Awake() {
    if (body_ == nullptr || sensorShape_ < 0 ||
        static_cast<std::size_t>(sensorShape_) >= body_->ShapeCount()) {
        VudovoravLog().Error("The magnet {} has no reach and pulls nothing", Owner().Name());
        return;
    }
    // The radius is in body units, so radius 2 at x scale -1.5 reaches 3. It is taken once, so
    // later scaling does not change it.
    reach_ = radius_ * std::abs(body_->GetTransform().LossyScale().x);
    subscriptions_.push_back(
        body_->OnTriggerEnter([this](const platform::physics::ContactEvent& contact) { OnEnter(contact); }));
    subscriptions_.push_back(
        body_->OnTriggerExit([this](const platform::physics::ContactEvent& contact) { OnExit(contact); }));
    platform::physics::PhysicsWorld* world = body_->World();
    if (world == nullptr) {
        world = platform::physics::PhysicsWorld::FindIn(Owner().GetScene());
    }
    if (world == nullptr) {
        VudovoravLog().Error("The magnet {} finds no physics world", Owner().Name());
        return;
    }
    subscriptions_.push_back(world->OnBeforeStep([this](float step) { Step(step); }));
}

// The handlers capture this, so they must be disposed before the behaviour goes.
void VudovoravMagnetBoost::OnDestroy() {
    for (platform::reactive::Disposable& subscription : subscriptions_) {
        subscription.Dispose();
    }
    subscriptions_.clear();
}

void VudovoravMagnetBoost::OnEnter(const platform::physics::ContactEvent& contact) {
    if (contact.selfShape != sensorShape_ || contact.other == nullptr || contact.otherIsSensor) {
        return;
    }
    const void* key = &contact.other->Owner();
    // An item's second shape entering the reach changes nothing.
    if (caught_.contains(key)) {
        return;
    }
    if (auto* item = contact.other->Owner().GetComponent<VudovoravResourceItem>()) {
        caught_.emplace(key, ResourceItemRef(*item));
    }
}

void VudovoravMagnetBoost::OnExit(const platform::physics::ContactEvent& contact) {
    if (contact.selfShape != sensorShape_ || contact.other == nullptr) {
        return;
    }
    caught_.erase(&contact.other->Owner());
}

void VudovoravMagnetBoost::Step(float stepSeconds) {
    // The step that uses up the time still pulls; the next one lets go. With 0.03 left and steps
    // of 0.02, two steps pull and the third clears.
    if (remaining_ <= 0.0f) {
        // The items let go keep their tiny mass.
        magnetized_.clear();
        return;
    }
    remaining_ -= stepSeconds;
    // Places are filled only while some are free; a place freed by a dropped item is taken again
    // in a later step.
    if (magnetized_.size() < static_cast<std::size_t>(MaxMagnetizedItems)) {
        for (const auto& [key, ref] : caught_) {
            VudovoravResourceItem* item = ref.Get();
            if (item == nullptr || !item->IsValid() || !item->IsMagnetic() || magnetized_.contains(key)) {
                continue;
            }
            magnetized_.emplace(key, ref);
            if (platform::physics::Body* itemBody = item->RigidBody()) {
                itemBody->SetMass(MagnetizedItemMass);
            }
            if (magnetized_.size() >= static_cast<std::size_t>(MaxMagnetizedItems)) {
                break;
            }
        }
    }
    const platform::physics::PhysicsWorld* world = body_ != nullptr ? body_->World() : nullptr;
    const float fixedStep = world != nullptr ? world->FixedTimeStep() : stepSeconds;
    const platform::engine::Vector3 magnet = body_ != nullptr ? body_->Position() : GetTransform().Position();
    // OnExit touches only caught_, so a magnetized item is pulled on even after it leaves the
    // reach, until it becomes invalid or the time ends.
    for (const auto& [key, ref] : magnetized_) {
        VudovoravResourceItem* item = ref.Get();
        platform::physics::Body* itemBody = item != nullptr ? item->RigidBody() : nullptr;
        if (item == nullptr || !item->IsValid() || itemBody == nullptr) {
            // Erasing here would invalidate the iterator of the running loop, so the keys are
            // collected and erased after it.
            dropped_.push_back(key);
            continue;
        }
        itemBody->SetVelocity(MagnetPullVelocity(itemBody->Position(), magnet, reach_, force_, fixedStep));
    }
    for (const void* key : dropped_) {
        magnetized_.erase(key);
    }
    dropped_.clear();
}

}  // namespace tobrins::vudovorav
