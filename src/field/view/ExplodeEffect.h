#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::world {
class ParticleSystem;
}

namespace tobrins::field::view {

// An explosion that tells when its particles have stopped, so a view can go on after it (the
// barrel's opening, the dynamite's blast).
class ExplodeEffect final : public platform::engine::Behaviour {
public:
    explicit ExplodeEffect(platform::world::ParticleSystem* particleSystem = nullptr)
        : particleSystem_(particleSystem) {}

    void Play(bool withChildren);
    platform::reactive::Observable<platform::reactive::Unit> ParticleSystemStoppedStream() const {
        return particleSystemStoppedSubject_;
    }

protected:
    void Start() override;

private:
    platform::world::ParticleSystem* particleSystem_ = nullptr;
    platform::reactive::Subject<platform::reactive::Unit> particleSystemStoppedSubject_;
};

}  // namespace tobrins::field::view
