#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Vector3.h"
#include "ui/window/IWindowOpenCloseAnimation.h"
#include "ui/window/WindowTween.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window {

// Slides the view in from a side to where it rests, and out to a side, over the window open
// duration. A tab window entering with Right comes in from the right edge; leaving with Left it
// goes out through the left edge.
class SwipeAnimation final : public IWindowOpenCloseAnimation {
public:
    enum class Direction : std::int32_t { Left = 0, Right = 1, Down = 2, Up = 3 };
    enum class Mode : std::int32_t { Open = 0, Close = 1 };

    // The view's local position now is where it rests.
    explicit SwipeAnimation(platform::engine::GameObject& view);

    SwipeAnimation& SetDirection(Mode mode, Direction direction);

    void Open(std::function<void()> onComplete) override;
    void Close(std::function<void()> onComplete) override;
    void Stop() override { tween_.Stop(); }

    // Off screen towards the direction, by the view's width or height, from its resting place.
    platform::engine::Vector3 OffScreenPosition(Direction direction) const;

private:
    void MoveTo(platform::engine::Vector3 end, std::function<void()> onComplete);

    std::weak_ptr<platform::engine::GameObject> view_;
    platform::engine::Vector3 localPosition_;
    Direction openDirection_ = Direction::Right;
    Direction closeDirection_ = Direction::Left;
    WindowTween tween_;
};

}  // namespace tobrins::ui::window
