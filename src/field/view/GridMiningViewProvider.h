#pragma once

#include "field/IMiningViewProvider.h"

namespace tobrins::field::view {

class EntityWorldViewSpawner;

// Answers mining from the grid: an entity stands at the centre of its cells (x across, z along the
// rows, y up). A tobrin with a world view turns it towards its rock; without views (or without
// one for the tobrin) the turn is taken at once.
class GridMiningViewProvider final : public IMiningViewProvider {
public:
    GridMiningViewProvider() = default;
    explicit GridMiningViewProvider(const EntityWorldViewSpawner& views) : views_(&views) {}

    bool TryGetViewPosition(const Entity& entity, platform::engine::Vector3& position) const override;
    bool PlayRotateAnimation(const Worker& worker, const platform::engine::Vector3& direction) override;
    void StopRotation(const Worker& worker) override;

private:
    const EntityWorldViewSpawner* views_ = nullptr;
};

}  // namespace tobrins::field::view
