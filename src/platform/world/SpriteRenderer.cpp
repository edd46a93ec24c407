/*
 * Decides whether a sprite is drawn and which world box its quad fills. The box does not depend on
 * the renderer being visible.
 */
#include "platform/world/SpriteRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace tobrins::platform::world {

void SpriteRenderer::SetSortingLayer(std::string layer) {
    sortingLayer_ = layer.empty() ? std::string(kDefaultSortingLayer) : std::move(layer);
}

bool SpriteRenderer::IsVisible() const {
    return enabled_ && HasSprite() && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
}

Bounds SpriteRenderer::GetBounds() const {
    const engine::Transform& transform = GetTransform();
    const float pixelsPerUnit = sprite_.pixelsPerUnit;
    // Without a usable pixel scale there is no size to compute, so the box shrinks to the object's
    // position.
    if (!HasSprite() || !std::isfinite(pixelsPerUnit) || !(pixelsPerUnit > 0.0f)) {
        return {transform.Position(), engine::Vector3::Zero()};
    }
    // 200 pixels at 100 per unit span 2 units, so the corners lie at -1 and 1.
    const float halfWidth = sprite_.width / pixelsPerUnit * 0.5f;
    const float halfHeight = sprite_.height / pixelsPerUnit * 0.5f;
    const engine::Matrix4x4 toWorld = transform.LocalToWorldMatrix();
    // Rotation can make any corner the outermost, so all four are added. Starting from a corner
    // keeps the world origin out of the box.
    Bounds bounds{toWorld.MultiplyPoint({-halfWidth, -halfHeight, 0.0f}), engine::Vector3::Zero()};
    bounds.Encapsulate(toWorld.MultiplyPoint({halfWidth, -halfHeight, 0.0f}));
    bounds.Encapsulate(toWorld.MultiplyPoint({-halfWidth, halfHeight, 0.0f}));
    bounds.Encapsulate(toWorld.MultiplyPoint({halfWidth, halfHeight, 0.0f}));
    return bounds;
}

}  // namespace tobrins::platform::world
