#pragma once

namespace tobrins::platform::engine {
class GameObject;
class Transform;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class GridLayoutGroup;
}
namespace tobrins::ui::window::minigames {
class MiniGameJettonsSection;
}

namespace tobrins::ui::window::minigames::storage {

class StorageFieldElementView;
class StorageUltimatePrizeElementView;
class UltimatePrizeWindow;

// The drawn storage game as the game sees it: where its parts are and how long its waits last.
class IStorageMiniGameVisualiser {
public:
    virtual ~IStorageMiniGameVisualiser() = default;

    virtual MiniGameJettonsSection* JettonsSection() = 0;
    // The visualisation's own object; the game ties the work of one visit to its lifetime.
    virtual platform::engine::GameObject& VisualiserRoot() = 0;
    virtual StorageFieldElementView* ElementView() = 0;
    virtual StorageUltimatePrizeElementView* UltimatePrizeElementView() = 0;
    virtual platform::engine::Transform* ElementsRoot() = 0;
    virtual platform::ui::GridLayoutGroup* GridLayout() = 0;
    virtual storage::UltimatePrizeWindow* UltimatePrizeWindow() = 0;
    // Seconds.
    virtual float OpenElementShowDuration() const = 0;
    virtual float DelayAfterStartRewardAnimationOnElement() const = 0;
    virtual float DelayBeforeNewFieldShowed() const = 0;
    virtual float DelayBeforeUltimatePrizeWindowOpen() const = 0;
    virtual float UltimatePrizeWindowShowDuration() const = 0;
    // The pause between two lines of crates when a field appears or disappears.
    virtual float RowAppearAnimationDelay() const = 0;
    virtual bool IsDisappearAnimationReversed() const = 0;

protected:
    IStorageMiniGameVisualiser() = default;
    IStorageMiniGameVisualiser(const IStorageMiniGameVisualiser&) = default;
    IStorageMiniGameVisualiser& operator=(const IStorageMiniGameVisualiser&) = default;
};

}  // namespace tobrins::ui::window::minigames::storage
