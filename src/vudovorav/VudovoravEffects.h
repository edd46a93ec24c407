#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::world {
class ParticleSystem;
}

namespace tobrins::vudovorav {

enum class VudovoravEffectsType : std::int32_t { Undefined = 0, Smoke = 1, Fire = 2 };

// The vudovorav's exhaust: smoke while it drives, fire while the speed boost runs, nothing before
// the start. The systems are the vudovorav's own children.
class VudovoravEffects : public platform::engine::Behaviour {
public:
    VudovoravEffects() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravEffects(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetSystems(std::vector<platform::world::ParticleSystem*> smoke,
                    std::vector<platform::world::ParticleSystem*> fire);

    void StartEffect(VudovoravEffectsType effect);
    // Plays the systems of the current effect and stops the others (their particles live out).
    void Refresh();

    VudovoravEffectsType Effect() const { return effect_; }

protected:
    VudovoravEffects(const VudovoravEffects& other)
        : Behaviour(other), smoke_(other.smoke_), fire_(other.fire_), effect_(other.effect_) {}

private:
    std::vector<platform::world::ParticleSystem*> smoke_;
    std::vector<platform::world::ParticleSystem*> fire_;
    VudovoravEffectsType effect_ = VudovoravEffectsType::Undefined;
};

}  // namespace tobrins::vudovorav
