/*
 * Turns a tile id into a texture offset and writes it into the renderer's property block on
 * waking.
 */
#include "field/view/MinaralsTextureSwitcher.h"

#include "platform/engine/Renderer.h"

namespace tobrins::field::view {

void MinaralsTextureSwitcher::Awake() {
    _propertyBlock = platform::engine::MaterialPropertyBlock();
    SetPropertyBlock(_propertyBlock);
}

void MinaralsTextureSwitcher::CalculateTileById(int id) {
    _deltaX = 0.25f;
    _deltaY = 0.33333334f;
    // Id 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, so the offset is (0.5, 0.333).
    const int column = id < Columns ? id : id % Columns;
    const int row = id / Columns;
    _vectorX = static_cast<float>(column) * _deltaX;
    _vectorY = static_cast<float>(row) * _deltaY;
}

void MinaralsTextureSwitcher::SetPropertyBlock(platform::engine::MaterialPropertyBlock& block) {
    platform::engine::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // Read first, so that the block handed back still carries the renderer's other values.
    renderer->GetPropertyBlock(block);
    CalculateTileById(_texrureId);
    _offset.x = _vectorX;
    _offset.y = _vectorY;
    block.SetVector(OffsetProperty, {_vectorX, _vectorY, _offset.z, _offset.w});
    renderer->SetPropertyBlock(block);
}

}  // namespace tobrins::field::view
