/*
 * Defines what the storage game can ask of one drawn crate: its parts, its current reward view,
 * its taps and its animations. Animations that return a task can be awaited, which lets a caller
 * run steps in order or several crates at once. GetElement finds a crate in a grid by the same (x,
 * y) pair that Click reports.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class CanvasGroup;
class Image;
}  // namespace tobrins::platform::ui
namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::window::minigames::storage {

class IStorageRewardView;
class SpriteRandomizer;
struct RandomIdleAnimationData;
class StorageFieldElementView;

// One crate of the drawn field, as the storage game drives it; jettons fly to it.
class IStorageFieldElement : public ui::common::IEmitterTarget {
public:
    using Position = std::pair<std::int32_t, std::int32_t>;

    virtual StorageFieldElementView& Element() = 0;
    virtual platform::ui::CanvasGroup* CanvasGroup() = 0;
    virtual platform::engine::Transform* RewardRoot() = 0;
    // Returned as the base type; a booster casts it to its own view to learn whether the crate
    // really holds that booster.
    virtual IStorageRewardView* RewardView() const = 0;
    virtual void SetRewardView(IStorageRewardView* view) = 0;
    // The type is qualified because the method has the same name, which hides the type inside this
    // class.
    virtual storage::SpriteRandomizer* SpriteRandomizer() = 0;
    // The crate's cell, on every tap of its closed picture.
    virtual platform::reactive::Observable<Position> Click() const = 0;
    virtual platform::engine::GameObject* NotOpenedImage() = 0;
    virtual platform::engine::GameObject* RewardDummy() = 0;
    virtual tobrins::common::UILocale* Info() = 0;
    virtual platform::engine::GameObject* ShineParticles() = 0;
    // Callers test this for null before use, as the dynamite blast does when it puts the glow out.
    virtual platform::engine::GameObject* GivenEffect() = 0;
    virtual std::vector<platform::engine::GameObject*> UltimatePrizeEffects() = 0;
    virtual platform::task::Task<> PlayBreakAnimation() = 0;
    virtual platform::task::Task<> PlayShowRewardAnimation() = 0;
    virtual platform::task::Task<> PlayAppearAnimation() = 0;
    virtual platform::task::Task<> PlayDisappearAnimation() = 0;
    virtual platform::task::Task<> PlayExplosionAnimation() = 0;
    // Returns no task, so there is no end to await; StopStoneBreakableAnimation is its
    // counterpart.
    virtual void PlayStoneBreakableAnimation() = 0;
    virtual void StopStoneBreakableAnimation() = 0;
    virtual storage::RandomIdleAnimationData& RandomIdleAnimationData() = 0;

protected:
    // Protected, so the interface is made and copied only as part of a derived view. The default
    // constructor must be spelled out because declaring the copy constructor removes the implicit
    // one.
    IStorageFieldElement() = default;
    IStorageFieldElement(const IStorageFieldElement&) = default;
    IStorageFieldElement& operator=(const IStorageFieldElement&) = default;
};

// The element view at (x, y) of a grid of views indexed [x][y]; nullptr outside it.
template <typename Grid>
auto* GetElement(Grid& grid, IStorageFieldElement::Position position) {
    using Element = std::remove_reference_t<decltype(grid[0][0])>;
    // The order matters: a column's size is read only once x is known to be in range. With 3
    // columns of 4, (2, 3) is the last cell, while (3, 0) stops at the second test.
    if (position.first < 0 || position.second < 0 ||
        static_cast<std::size_t>(position.first) >= grid.size() ||
        static_cast<std::size_t>(position.second) >= grid[static_cast<std::size_t>(position.first)].size()) {
        // The cast gives both returns the same type, which the deduced return type requires.
        return static_cast<Element*>(nullptr);
    }
    // Points at the grid's own slot, so the pointer is valid only until the grid is resized or
    // destroyed.
    return &grid[static_cast<std::size_t>(position.first)][static_cast<std::size_t>(position.second)];
}

}  // namespace tobrins::ui::window::minigames::storage
