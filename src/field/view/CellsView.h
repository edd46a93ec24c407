#pragma once

#include <memory>
#include <string>

#include "common/Int2.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::field::view {

// The grid of the playable cells drawn under the entities: one cell picture per cell inside the
// two-cell wall ring of a field of the given size.
class CellsView : public platform::engine::Behaviour {
public:
    explicit CellsView(platform::assets::Sprite cell = {}) : cell_(std::move(cell)) {}
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetGridSize(common::Int2 size);
    common::Int2 GridSize() const { return size_; }
    std::size_t CellCount() const;

private:
    platform::assets::Sprite cell_;
    common::Int2 size_{0, 0};
};

}  // namespace tobrins::field::view
