#pragma once

#include "field/IMiningViewProvider.h"

namespace tobrins::field::view {

// Answers mining from the grid while the field has no world views: an entity stands at the centre
// of its cells (x across, z along the rows, y up), and a tobrin's turn is taken at once.
class GridMiningViewProvider final : public IMiningViewProvider {
public:
    bool TryGetViewPosition(const Entity& entity, platform::engine::Vector3& position) const override;
    bool PlayRotateAnimation(const Worker& worker, const platform::engine::Vector3& direction) override;
    void StopRotation(const Worker& worker) override;
};

}  // namespace tobrins::field::view
