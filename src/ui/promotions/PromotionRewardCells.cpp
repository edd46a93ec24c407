/*
 * Keeps weak references to the cells copied under one parent, so that a cell destroyed elsewhere
 * drops out of the results instead of leaving a dangling pointer.
 */
#include "ui/promotions/PromotionRewardCells.h"

#include "platform/engine/CloneMap.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::ui::promotions {

void PromotionRewardCells::SetRoot(platform::engine::GameObject* root) {
    root_ = root != nullptr ? root->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void PromotionRewardCells::RemapRoot(const platform::engine::CloneMap& map) {
    root_ = platform::ui::RemapObject(root_, map);
}

void PromotionRewardCells::Clear() {
    for (const std::weak_ptr<platform::engine::GameObject>& cell : cells_) {
        if (const auto object = cell.lock(); object != nullptr) {
            platform::engine::Destroy(*object);
        }
    }
    cells_.clear();
}

std::vector<platform::engine::GameObject*> PromotionRewardCells::Cells() const {
    std::vector<platform::engine::GameObject*> cells;
    for (const std::weak_ptr<platform::engine::GameObject>& cell : cells_) {
        // A lock that succeeds is not enough, since an object already destroyed may still be held
        // by someone; the pointers returned own nothing.
        if (const auto object = cell.lock(); object != nullptr && !object->IsDestroyed()) {
            cells.push_back(object.get());
        }
    }
    return cells;
}

}  // namespace tobrins::ui::promotions
