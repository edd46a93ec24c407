#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::physics {
struct ContactEvent;
}

namespace tobrins::vudovorav {

// The sensor before a locked vault's wall: reports the vudovorav driving up to it (with the wall's
// thud) and away again. Anything else is ignored.
class VudovoravHitTrigger : public platform::engine::Behaviour {
public:
    VudovoravHitTrigger() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravHitTrigger(*this));
    }

    platform::reactive::Observable<platform::reactive::Unit> VudovoravEnter() const { return enter_; }
    platform::reactive::Observable<platform::reactive::Unit> VudovoravExit() const { return exit_; }

protected:
    VudovoravHitTrigger(const VudovoravHitTrigger& other) : Behaviour(other) {}

    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsVudovorav(const platform::physics::ContactEvent& contact);

    platform::reactive::Subject<platform::reactive::Unit> enter_;
    platform::reactive::Subject<platform::reactive::Unit> exit_;
    platform::reactive::Disposable entering_;
    platform::reactive::Disposable leaving_;
};

}  // namespace tobrins::vudovorav
