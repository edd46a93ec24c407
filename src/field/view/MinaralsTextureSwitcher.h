#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Vector4.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class Renderer;
}

namespace tobrins::field::view {

// Shows one tile of a mineral atlas of 4 columns and 3 rows (ids 0 to 11, along each row first)
// by giving its renderer the tile's offset as the shader's "_Offset", once, when it is made.
class MinaralsTextureSwitcher : public platform::engine::Behaviour {
public:
    static constexpr const char* OffsetProperty = "_Offset";
    static constexpr int Columns = 4;

    // Set on the carrying object before it wakes; the offset's z and w pass to the shader as set.
    int _texrureId = 0;
    platform::ui::ComponentRef<platform::engine::Renderer> _renderer;
    platform::engine::Vector4 _offset{};

    // The tile's offset into _vectorX and _vectorY (with the tile's size), not applied.
    void CalculateTileById(int id);
    // The renderer's values with the tile's offset set on them, handed back to the renderer.
    void SetPropertyBlock(platform::engine::MaterialPropertyBlock& block);

    float VectorX() const { return _vectorX; }
    float VectorY() const { return _vectorY; }
    float DeltaX() const { return _deltaX; }
    float DeltaY() const { return _deltaY; }

protected:
    void Awake() override;

private:
    float _vectorX = 0.0f;
    float _vectorY = 0.0f;
    float _deltaX = 0.0f;
    float _deltaY = 0.0f;
    platform::engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace tobrins::field::view
