/*
 * Takes a snapshot of a sprite renderer as a quad and decides whether the batch is drawn.
 */
#include "platform/world/SpriteBatch.h"

#include "platform/engine/GameObject.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::platform::world {

// Visibility and sorting are not carried over: a hidden renderer still yields a quad, and the
// batch's own layer and order apply.
SpriteBatch::Quad SpriteBatch::QuadOf(const SpriteRenderer& renderer) {
    Quad quad;
    quad.sprite = renderer.Sprite();
    quad.toWorld = renderer.GetTransform().LocalToWorldMatrix();
    quad.color = renderer.Color();
    quad.flipX = renderer.FlipX();
    quad.flipY = renderer.FlipY();
    return quad;
}

void SpriteBatch::SetSortingLayer(std::string layer) {
    sortingLayer_ = layer.empty() ? std::string(SpriteRenderer::kDefaultSortingLayer) : std::move(layer);
}

bool SpriteBatch::IsVisible() const {
    return !quads_.empty() && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
}

}  // namespace tobrins::platform::world
