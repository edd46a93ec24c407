/*
 * Builds a dynamite's view from a template and plays its blast. The template adds a child with a
 * one-shot particle system and the effect that drives it; Awake finds both by path in the built
 * object, and the other methods work through those pointers. A view without that child still hides
 * its picture and switches off its collider, but plays no blast and announces no end.
 */
#include "field/view/DynamiteEntityWorldView.h"

#include <utility>

#include "field/view/ExplodeEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/reactive/Subject.h"
#include "platform/world/Collider.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> DynamiteEntityWorldView::Clone() const {
    // The blast pointers are not handed over here: they belong to this object's child, and the
    // clone looks up its own in Awake.
    auto clone = std::make_unique<DynamiteEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate DynamiteEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // The builder keeps its own copies of the data and the sprites, as it may run after this
    // method has returned.
    return platform::engine::ViewTemplate(
        data.Key, [data, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, data, true);
            platform::engine::GameObject& explode = root.CreateChild(ExplodePath);
            auto& blast = explode.AddComponent<platform::world::ParticleSystem>();
            blast.SetDuration(ExplodeSeconds);
            blast.SetLooping(false);
            explode.AddComponent<ExplodeEffect>(&blast);
            root.AddComponent<DynamiteEntityWorldView>(data, sprites);
        });
}

void DynamiteEntityWorldView::Awake() {
    EntityWorldView::Awake();
    if (platform::engine::GameObject* blast = Owner().FindChild(ExplodePath)) {
        explode_ = blast->GetComponent<ExplodeEffect>();
        blast_ = blast->GetComponent<platform::world::ParticleSystem>();
    }
}

void DynamiteEntityWorldView::PlayParticleEffect() {
    if (platform::engine::GameObject* picture = Owner().FindChild(SpritePath)) {
        picture->SetActive(false);
    }
    if (platform::world::Collider* collider = Collider()) {
        collider->SetEnabled(false);
    }
    if (explode_ != nullptr) {
        explode_->Play(true);
    }
}

platform::reactive::Observable<platform::reactive::Unit> DynamiteEntityWorldView::ParticleEffectEndedStream()
    const {
    // Nobody else holds this fresh subject, so it never fires; a caller cannot count on this
    // stream alone to remove the dynamite.
    if (explode_ == nullptr) {
        return platform::reactive::Subject<platform::reactive::Unit>();
    }
    return explode_->ParticleSystemStoppedStream();
}

bool DynamiteEntityWorldView::IsExploding() const {
    return blast_ != nullptr && blast_->IsPlaying();
}

}  // namespace tobrins::field::view
