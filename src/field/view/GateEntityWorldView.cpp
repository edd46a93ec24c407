/*
 * Builds gate views that have a burst part whatever their template data says, and plays that burst
 * on request through the particle system found in Awake.
 */
#include "field/view/GateEntityWorldView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/world/ParticleSystem.h"

namespace tobrins::field::view {

std::unique_ptr<platform::engine::Behaviour> GateEntityWorldView::Clone() const {
    // The burst pointer is not handed over here; Awake looks it up among the parts of the clone's
    // own object.
    auto clone = std::make_unique<GateEntityWorldView>(Data(), Sprites());
    CopyStateTo(*clone);
    return clone;
}

platform::engine::ViewTemplate GateEntityWorldView::MakeTemplate(
    const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites) {
    // The flag is forced on a copy, which leaves the caller's data unchanged and lets the builder
    // below own what it captures.
    EntityViewTemplate withBurst = data;
    withBurst.HasReadyEffect = true;
    return platform::engine::ViewTemplate(
        withBurst.Key, [withBurst, sprites = std::move(sprites)](platform::engine::GameObject& root) {
            BuildParts(root, withBurst, true);
            root.AddComponent<GateEntityWorldView>(withBurst, sprites);
        });
}

void GateEntityWorldView::Awake() {
    EntityWorldView::Awake();
    if (platform::engine::GameObject* burst = Owner().FindChild(ReadyEffectPath)) {
        burst_ = burst->GetComponent<platform::world::ParticleSystem>();
    }
}

void GateEntityWorldView::ShowSmokeEffect() {
    if (burst_ != nullptr) {
        burst_->Play();
    }
}

bool GateEntityWorldView::IsBursting() const {
    return burst_ != nullptr && burst_->IsPlaying();
}

}  // namespace tobrins::field::view
