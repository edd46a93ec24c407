#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::physics {
struct ContactEvent;
}

namespace tobrins::vudovorav {

class VudovoravResourceItem;

// On the vudovorav's body: reports every item the vudovorav bumps into, so that boosters are picked
// up by touch.
class VudovoravCollisionsListener : public platform::engine::Behaviour {
public:
    VudovoravCollisionsListener() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravCollisionsListener(*this));
    }

    platform::reactive::Observable<VudovoravResourceItem*> ResourceEnter() const { return enter_; }
    // Never published; kept for listeners that ask for both.
    platform::reactive::Observable<VudovoravResourceItem*> ResourceExit() const { return exit_; }

protected:
    VudovoravCollisionsListener(const VudovoravCollisionsListener& other) : Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override { entering_.Dispose(); }

private:
    platform::reactive::Subject<VudovoravResourceItem*> enter_;
    platform::reactive::Subject<VudovoravResourceItem*> exit_;
    platform::reactive::Disposable entering_;
};

}  // namespace tobrins::vudovorav
