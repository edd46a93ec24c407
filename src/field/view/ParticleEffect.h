#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::world {
class ParticleSystem;
}

namespace tobrins::field::view {

// A one-off particle effect that removes its own scene object once its particles have died out.
class ParticleEffect final : public platform::engine::Behaviour {
public:
    // Makes a new effect in the scene, playing; none when the template cannot be made.
    using Factory = std::function<ParticleEffect*()>;

    explicit ParticleEffect(platform::world::ParticleSystem* particleSystem = nullptr)
        : particleSystem_(particleSystem) {}

    platform::world::ParticleSystem* System() const { return particleSystem_; }
    void Play();
    // Stops emitting; the object goes once nothing is left alive.
    void Stop();

protected:
    void Update() override;

private:
    platform::world::ParticleSystem* particleSystem_ = nullptr;
};

}  // namespace tobrins::field::view
