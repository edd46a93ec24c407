/*
 * Keeps two groups of particle systems in step with one current effect. New lists and a new effect
 * both end in Refresh, which plays the matching group and stops the other; Undefined matches
 * neither, so both stop.
 */
#include "vudovorav/VudovoravEffects.h"

#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::vudovorav {

namespace {

void Switch(const std::vector<platform::world::ParticleSystem*>& systems, bool active) {
    for (platform::world::ParticleSystem* system : systems) {
        // Null entries are allowed in either list and passed over.
        if (system == nullptr) {
            continue;
        }
        if (active) {
            // One already playing goes on undisturbed.
            system->Play();
        } else if (system->IsPlaying()) {
            system->Stop();
        }
    }
}

}  // namespace

// The copy constructor takes over the original's pointers, so until this runs a clone would switch
// the original's systems instead of its own.
void VudovoravEffects::OnCloned(const platform::engine::CloneMap& map) {
    for (platform::world::ParticleSystem*& system : smoke_) {
        system = map.Map(system);
    }
    for (platform::world::ParticleSystem*& system : fire_) {
        system = map.Map(system);
    }
}

void VudovoravEffects::SetSystems(std::vector<platform::world::ParticleSystem*> smoke,
                                  std::vector<platform::world::ParticleSystem*> fire) {
    smoke_ = std::move(smoke);
    fire_ = std::move(fire);
    Refresh();
}

void VudovoravEffects::StartEffect(VudovoravEffectsType effect) {
    effect_ = effect;
    Refresh();
}

void VudovoravEffects::Refresh() {
    Switch(smoke_, effect_ == VudovoravEffectsType::Smoke);
    Switch(fire_, effect_ == VudovoravEffectsType::Fire);
}

}  // namespace tobrins::vudovorav
