/*
 * Keeps a list of effects with their count ranges and fires them all in one call, skipping those
 * whose object or component is gone.
 */
#include "field/view/ParticleSystemEmit.h"

#include <algorithm>

#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

void ParticleSystemEmit::AddParticleSystem(platform::world::ParticleSystem& effect, int minimum,
                                           int maximum) {
    // Holding the object weakly lets an effect be destroyed without being taken off the list.
    systems_.push_back(ParticleSystemWithRange{effect.Owner().Weak(), minimum, maximum});
}

void ParticleSystemEmit::EmitAll() {
    for (const ParticleSystemWithRange& entry : systems_) {
        const auto object = entry.Effect.lock();
        if (object == nullptr || object->IsDestroyed()) {
            continue;
        }
        auto* effect = object->GetComponent<platform::world::ParticleSystem>();
        if (effect == nullptr) {
            continue;
        }
        // The bounds may come in either order: 5 and 3 become NextInt(3, 6), which gives 3, 4 or
        // 5.
        const int low = std::min(entry.Min, entry.Max);
        const int high = std::max(entry.Min, entry.Max);
        // The upper end is excluded by the source, and included here.
        effect->Emit(platform::device::RandomSource::Current().NextInt(low, high + 1));
    }
}

}  // namespace tobrins::field::view
