/*
 * Lays one flat sprite on each playable cell as a child of the owner, rebuilding them all when the
 * grid size changes.
 */
#include "field/view/CellsView.h"

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

// The wall ring around the playable area, in cells.
constexpr int WallRing = 2;
// Under every entity view.
constexpr int CellsSortingOrder = -100;

}  // namespace

std::unique_ptr<platform::engine::Behaviour> CellsView::Clone() const {
    // size_ is not passed on, so the clone's first SetGridSize with a nonzero size rebuilds its
    // cells.
    return std::make_unique<CellsView>(cell_);
}

void CellsView::SetGridSize(common::Int2 size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    // A copy of the list, so destroying children cannot disturb the loop.
    const std::vector<platform::engine::GameObject*> old = Owner().Children();
    for (platform::engine::GameObject* child : old) {
        platform::engine::Destroy(*child);
    }
    // A 9 x 9 field runs from 2 to 6 on both axes, giving 25 cells.
    for (int y = WallRing; y < size.y - WallRing; ++y) {
        for (int x = WallRing; x < size.x - WallRing; ++x) {
            platform::engine::GameObject& cell = Owner().CreateChild("Cell");
            auto& transform = cell.GetTransform();
            // The half puts the sprite at the cell's centre, (2, 2) at (2.5, 0, 2.5); the turn
            // about x lays it on the ground.
            transform.localPosition = {static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(y) + 0.5f};
            transform.localRotation = {90.0f, 0.0f, 0.0f};
            auto& renderer = cell.AddComponent<platform::world::SpriteRenderer>(cell_);
            renderer.SetSortingOrder(CellsSortingOrder);
        }
    }
}

std::size_t CellsView::CellCount() const {
    const int columns = size_.x - 2 * WallRing;
    const int rows = size_.y - 2 * WallRing;
    // Checked before the casts, because a negative count would wrap to a huge unsigned one.
    return columns > 0 && rows > 0 ? static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) : 0;
}

}  // namespace tobrins::field::view
