#pragma once

#include <memory>

#include "config/VudovoravCollectorResourceType.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "vudovorav/AudioPlayerUtil.h"

namespace tobrins::platform::physics {
struct ContactEvent;
}

namespace tobrins::vudovorav {

// The mouth of a collector or the upgrade station: a sensor on the object's body that takes every
// item entering it and reports its kind. Switched off it takes nothing.
class VudovoravResourceCollider : public platform::engine::Behaviour {
public:
    VudovoravResourceCollider() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravResourceCollider(*this));
    }

    platform::reactive::Observable<config::VudovoravCollectorResourceType> Collected() const {
        return collected_;
    }

    // Switches the collider's object on or off.
    void SetEnabled(bool enabled);

protected:
    // A copy has its own stream and sound limiter.
    VudovoravResourceCollider(const VudovoravResourceCollider& other) : Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnEnter(const platform::physics::ContactEvent& contact);

    platform::reactive::Subject<config::VudovoravCollectorResourceType> collected_;
    // At most two coin sounds start within two seconds.
    AudioPlayerUtil soundPlayer_{2, 2.0f};
    platform::reactive::Disposable entering_;
};

}  // namespace tobrins::vudovorav
