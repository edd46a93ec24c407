/*
 * Relays the stop of a particle system to the effect's own stream, once Start has subscribed to
 * it; without a system, Play does nothing.
 */
#include "field/view/ExplodeEffect.h"

#include "platform/log/Logger.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

void ExplodeEffect::Start() {
    if (particleSystem_ == nullptr) {
        // Without a system nothing would ever report the end the view waits for.
        platform::log::Logger::Error(
            "Particle System not send callback. While using this script with particles Stop Action in "
            "Particles "
            "System must be exhibited with Callback option");
        return;
    }
    // The callback captures this, so its subscription is kept among the behaviour's own
    // disposables.
    particleSystem_->StoppedStream()
        .Subscribe([this] { particleSystemStoppedSubject_.OnNext(); })
        .AddTo(Disposables());
}

void ExplodeEffect::Play(bool withChildren) {
    if (particleSystem_ != nullptr) {
        particleSystem_->Play(withChildren);
    }
}

}  // namespace tobrins::field::view
