#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class Renderer;
}

namespace tobrins::field::view {

// Gives its renderer the colour set on it as the shader's "_Color", once, when it is made.
class BrainsLightSwitcher : public platform::engine::Behaviour {
public:
    static constexpr const char* ColorProperty = "_Color";

    // Set on the carrying object before it wakes.
    platform::ui::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    platform::ui::ComponentRef<platform::engine::Renderer> _renderer;

    // The renderer's values with the colour set on them, handed back to the renderer.
    void SetPropertyBlock(platform::engine::MaterialPropertyBlock& block);
    const platform::engine::MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }

protected:
    void Awake() override;

private:
    platform::engine::MaterialPropertyBlock _propertyBlock;
};

}  // namespace tobrins::field::view
