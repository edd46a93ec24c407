/*
 * Writes unit-square corners into the second texture coordinate of a graphic's mesh.
 */
#include "ui/common/ShineAsUv.h"

#include <algorithm>
#include <array>

namespace tobrins::ui::common {

void ShineAsUv::ModifyMesh(std::vector<platform::ui::MeshVertex>& vertices) const {
    // The order has to match the graphic's vertices: bottom left, top left, top right, bottom
    // right.
    static const std::array<platform::ui::Vector2, 4> Corners{
        platform::ui::Vector2{0.0f, 0.0f}, platform::ui::Vector2{0.0f, 1.0f},
        platform::ui::Vector2{1.0f, 1.0f}, platform::ui::Vector2{1.0f, 0.0f}};
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Further vertices keep their coordinates.
    const std::size_t count = std::min(vertices.size(), Corners.size());
    for (std::size_t i = 0; i < count; ++i) {
        vertices[i].uv1 = Corners[i];
    }
}

}  // namespace tobrins::ui::common
