/*
 * Works out where an entity stands from its grid cells alone, and passes turn requests on to the
 * worker's world view when there is one. Positions never consult the views, so they come out the
 * same with or without a spawner.
 */
#include "field/view/GridMiningViewProvider.h"

#include "field/Entity.h"
#include "field/Worker.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/WorkerEntityLookAt.h"
#include "field/view/WorkerEntityWorldView.h"

namespace tobrins::field::view {

bool GridMiningViewProvider::TryGetViewPosition(const Entity& entity,
                                                platform::engine::Vector3& position) const {
    const auto& cells = entity.Cells();
    // An entity without cells falls back to its grid position, which also keeps the division below
    // from dividing by zero.
    if (cells.empty()) {
        const common::Int2 cell = entity.GridPosition();
        position = {static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f};
        return true;
    }
    float x = 0.0f;
    float z = 0.0f;
    // Averages the cell centres: cells (2, 3) and (3, 3) give x = (2.5 + 3.5) / 2 = 3 and z = 3.5.
    for (const common::Int2 cell : cells) {
        x += static_cast<float>(cell.x) + 0.5f;
        z += static_cast<float>(cell.y) + 0.5f;
    }
    const auto count = static_cast<float>(cells.size());
    position = {x / count, 0.0f, z / count};
    return true;
}

bool GridMiningViewProvider::PlayRotateAnimation(const Worker& worker,
                                                 const platform::engine::Vector3& direction) {
    if (const auto view = views_ != nullptr ? views_->Get<WorkerEntityWorldView>(worker) : nullptr) {
        view->LookAt().PlayRotateAnimation(direction);
    }
    // True with or without a view, so the result does not tell whether an animation was started.
    return true;
}

void GridMiningViewProvider::StopRotation(const Worker& worker) {
    if (const auto view = views_ != nullptr ? views_->Get<WorkerEntityWorldView>(worker) : nullptr) {
        view->LookAt().StopRotation();
    }
}

}  // namespace tobrins::field::view
