#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"
#include "field/view/IBeforeDestroyParticleEffectEntity.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field::view {

class ExplodeEffect;

// A dynamite on the field, and its blast: the picture and the collider go, the explosion plays,
// and its end is announced so the dynamite can leave. Its parts, besides the picture: "Explode"
// (the blast).
class DynamiteEntityWorldView : public EntityWorldView, public IBeforeDestroyParticleEffectEntity {
public:
    static constexpr const char* ExplodePath = "Explode";
    static constexpr double ExplodeSeconds = 0.8;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    void PlayParticleEffect() override;
    // When the blast has stopped; never for a view without one.
    platform::reactive::Observable<platform::reactive::Unit> ParticleEffectEndedStream() const override;
    bool IsExploding() const;

protected:
    void Awake() override;

private:
    ExplodeEffect* explode_ = nullptr;
    platform::world::ParticleSystem* blast_ = nullptr;
};

}  // namespace tobrins::field::view
