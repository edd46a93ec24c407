#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/Int2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::field::view {

// The kinds of still scenery the environment combines; walls are the only one.
enum class ObjectTypes : std::int32_t { BorderWall = 0 };

// One piece of scenery registered for combining: the view that draws it, how many vertices its
// pictures take, and the cell of its decoration (pieces combine row by row).
struct EnvironmentEntityInfo {
    ObjectTypes Type = ObjectTypes::BorderWall;
    std::weak_ptr<platform::engine::GameObject> Piece;
    std::size_t VertexCount = 0;
    common::Int2 GridPosition;
};

}  // namespace tobrins::field::view
