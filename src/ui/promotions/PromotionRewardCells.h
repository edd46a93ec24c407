#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class CloneMap;
}

namespace tobrins::ui::promotions {

// The reward cells a view makes from its cell templates under one parent, removed together
// before the next fill. A copy keeps the parent and has no cells yet.
class PromotionRewardCells {
public:
    PromotionRewardCells() = default;
    PromotionRewardCells(const PromotionRewardCells& other) : root_(other.root_) {}
    PromotionRewardCells& operator=(const PromotionRewardCells&) = delete;

    void SetRoot(platform::engine::GameObject* root);
    // For a copied view: the parent within the copied tree.
    void RemapRoot(const platform::engine::CloneMap& map);

    // A shown copy of the template under the parent; none without either.
    template <typename Cell>
    Cell* Create(const platform::ui::ComponentRef<Cell>& cellTemplate) {
        const Cell* original = cellTemplate.Get();
        const auto root = root_.lock();
        if (original == nullptr || root == nullptr) {
            return nullptr;
        }
        Cell* cell = platform::engine::Instantiate(*original, *root);
        if (cell != nullptr) {
            cell->Owner().SetActive(true);
            cells_.push_back(cell->Owner().Weak());
        }
        return cell;
    }
    void Clear();
    // The cells alive, in the order they were made.
    std::vector<platform::engine::GameObject*> Cells() const;

private:
    std::weak_ptr<platform::engine::GameObject> root_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> cells_;
};

}  // namespace tobrins::ui::promotions
