#pragma once

#include <memory>
#include <vector>

#include "platform/ui/MeshGraphic.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::ui::common {

// Gives a shine shader a coordinate running across the graphic it sits beside: the second
// texture coordinate of the first four vertices (a simple image's corners from the bottom-left,
// clockwise) spans the unit square, whatever part of an atlas the picture comes from. A graphic
// with fewer than four vertices gets what it has.
class ShineAsUv final : public platform::ui::UiBehaviour, public platform::ui::IMeshModifier {
public:
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ShineAsUv>(*this);
    }

    void ModifyMesh(std::vector<platform::ui::MeshVertex>& vertices) const override;
};

}  // namespace tobrins::ui::common
