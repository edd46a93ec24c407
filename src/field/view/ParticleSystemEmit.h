#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::world {
class ParticleSystem;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// A burst of several effects at once, each with its own spread of how many particles it sends.
class ParticleSystemEmit : public platform::engine::Behaviour {
public:
    struct ParticleSystemWithRange {
        std::weak_ptr<platform::engine::GameObject> Effect;
        int Min = 0;
        int Max = 0;
    };

    void AddParticleSystem(platform::world::ParticleSystem& effect, int minimum, int maximum);
    // Each listed effect still there sends a random count between its minimum and maximum, both
    // included.
    void EmitAll();
    const std::vector<ParticleSystemWithRange>& ParticleSystems() const { return systems_; }

private:
    std::vector<ParticleSystemWithRange> systems_;
};

}  // namespace tobrins::field::view
