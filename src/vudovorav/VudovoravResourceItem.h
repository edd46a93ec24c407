#pragma once

#include <memory>

#include "config/VudovoravCollectorResourceType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::physics {
class Body;
}

namespace tobrins::vudovorav {

class AudioPlayerUtil;

// One thing the vudovorav pushes or picks up: a small body of one kind. It is valid from its
// creation until it is collected or its object goes; a collected item vanishes a second later.
class VudovoravResourceItem : public platform::engine::Behaviour {
public:
    static constexpr double VanishSeconds = 1.0;

    VudovoravResourceItem() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravResourceItem(*this));
    }

    config::VudovoravCollectorResourceType Type = config::VudovoravCollectorResourceType::Undefined;

    bool IsValid() const { return valid_; }
    // Whether the magnet boost may pull it.
    bool IsMagnetic() const { return magnetic_; }
    void SetMagnetic(bool magnetic) { magnetic_ = magnetic; }

    // Switches the body between simulated and kinematic (standing still); only while valid.
    void SetKinematic(bool kinematic);
    // Only while valid.
    void Sleep();
    // Zero when not valid.
    platform::engine::Vector3 Velocity() const;
    platform::engine::Vector3 Position() const;
    // The item's body, found on its object when it wakes; nullptr without one.
    platform::physics::Body* RigidBody() const { return body_; }

    // Collects the item: plays the coin sound through the limiter, wakes the
    // body, switches off the shape that entered the collector at once and removes
    // the object a second later. Nothing for an item no longer valid.
    void DestroyResourceItem(int shape, AudioPlayerUtil& soundPlayer);

protected:
    VudovoravResourceItem(const VudovoravResourceItem& other)
        : Behaviour(other), Type(other.Type), magnetic_(other.magnetic_) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override { valid_ = false; }

private:
    platform::physics::Body* body_ = nullptr;
    bool valid_ = true;
    bool magnetic_ = true;
    bool collected_ = false;
    double collectedAt_ = 0.0;
};

// A reference to an item that may be gone: Get answers nullptr once its object is destroyed.
class ResourceItemRef {
public:
    explicit ResourceItemRef(VudovoravResourceItem& item);

    VudovoravResourceItem* Get() const;

private:
    std::weak_ptr<platform::engine::GameObject> object_;
    VudovoravResourceItem* item_;
};

}  // namespace tobrins::vudovorav
