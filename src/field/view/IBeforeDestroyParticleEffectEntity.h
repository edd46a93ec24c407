#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field::view {

// A world view with a farewell effect: when its entity leaves, the view plays the effect and is
// destroyed only once the effect has stopped (a used dynamite, an opened barrel).
class IBeforeDestroyParticleEffectEntity {
public:
    virtual ~IBeforeDestroyParticleEffectEntity() = default;

    virtual void PlayParticleEffect() = 0;
    // Fires once the effect has stopped.
    virtual platform::reactive::Observable<platform::reactive::Unit> ParticleEffectEndedStream() const = 0;

protected:
    IBeforeDestroyParticleEffectEntity() = default;
    IBeforeDestroyParticleEffectEntity(const IBeforeDestroyParticleEffectEntity&) = default;
    IBeforeDestroyParticleEffectEntity& operator=(const IBeforeDestroyParticleEffectEntity&) = default;
};

}  // namespace tobrins::field::view
