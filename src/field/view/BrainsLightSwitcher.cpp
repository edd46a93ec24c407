/*
 * Writes _color into its renderer's property block on waking; without a renderer nothing is
 * written.
 */
#include "field/view/BrainsLightSwitcher.h"

#include "platform/engine/Renderer.h"

namespace tobrins::field::view {

void BrainsLightSwitcher::Awake() {
    _propertyBlock = platform::engine::MaterialPropertyBlock();
    SetPropertyBlock(_propertyBlock);
}

void BrainsLightSwitcher::SetPropertyBlock(platform::engine::MaterialPropertyBlock& block) {
    platform::engine::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // Read first, so that the values already on the renderer are handed back along with the
    // colour.
    renderer->GetPropertyBlock(block);
    block.SetVector(ColorProperty, {_color.r, _color.g, _color.b, _color.a});
    renderer->SetPropertyBlock(block);
}

}  // namespace tobrins::field::view
