#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MaterialPropertyBlock.h"

namespace tobrins::platform::engine {

// What every drawn component shares: where it falls in the drawing order. Renderers are drawn by
// sorting layer (in the order the backend's layer list gives), then by order within the layer,
// lower first; ties keep the hierarchy order. Sprites, meshes and the like derive from it.
class Renderer : public Behaviour {
public:
    static constexpr const char* kDefaultSortingLayer = "Default";

    Renderer() = default;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // A hidden renderer keeps its object's behaviours running but is not drawn.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Copies the renderer's shader values into the block.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }

    std::unique_ptr<Behaviour> Clone() const override { return std::make_unique<Renderer>(*this); }

private:
    std::string sortingLayerName_ = kDefaultSortingLayer;
    int sortingOrder_ = 0;
    bool enabled_ = true;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace tobrins::platform::engine
