/*
 * Eases a glow strength toward 1 or 0 frame by frame and writes it as the alpha of the registered
 * overlays.
 */
#include "vudovorav/VaultEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Color.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::vudovorav {

// A copied list still points at the original's overlays. The weak handle is rebuilt from the
// mapped renderer, since it must guard the same object the pointer belongs to; without a renderer
// it stays empty and Update skips the entry.
void VaultEffect::OnCloned(const platform::engine::CloneMap& map) {
    for (auto& [object, renderer] : renderers_) {
        renderer = map.Map(renderer);
        object =
            renderer != nullptr ? renderer->Owner().Weak() : std::weak_ptr<platform::engine::GameObject>();
    }
}

void VaultEffect::AddRenderer(platform::world::SpriteRenderer& renderer) {
    renderers_.emplace_back(renderer.Owner().Weak(), &renderer);
}

void VaultEffect::Update() {
    const float target = active_ ? 1.0f : 0.0f;
    const auto frame = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
    // The clamp keeps a long frame from overshooting the target. At a lerp value of 8 and a frame
    // of 0.05 s the step is 0.4 of the gap: 0, 0.4, 0.64.
    const float next = strength_ + (target - strength_) * std::clamp(lerpValue_ * frame, 0.0f, 1.0f);
    // Once the strength barely moves, the overlays' colours are no longer rewritten.
    if (std::abs(next - strength_) <= 1e-5f) {
        return;
    }
    strength_ = next;
    const platform::ui::Color glow{0.6792453f, 0.0f, 0.0f, strength_ * 0.75f};
    for (auto& [object, renderer] : renderers_) {
        const std::shared_ptr<platform::engine::GameObject> alive = object.lock();
        if (alive && renderer != nullptr && !alive->IsDestroyed()) {
            renderer->SetColor(glow);
        }
    }
}

}  // namespace tobrins::vudovorav
