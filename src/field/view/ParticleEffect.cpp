/*
 * Passes play and stop on to the particle system and checks each frame whether its object can go.
 */
#include "field/view/ParticleEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

void ParticleEffect::Play() {
    if (particleSystem_ != nullptr) {
        particleSystem_->Play();
    }
}

void ParticleEffect::Stop() {
    if (particleSystem_ != nullptr) {
        particleSystem_->Stop();
    }
}

void ParticleEffect::Update() {
    // Without a system there is nothing to wait for, so the object goes at the first update.
    if (!Owner().IsDestroyed() && (particleSystem_ == nullptr || !particleSystem_->IsAlive())) {
        platform::engine::Destroy(Owner());
    }
}

}  // namespace tobrins::field::view
