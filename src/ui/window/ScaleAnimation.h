#pragma once

#include <functional>
#include <memory>

#include "ui/window/IWindowOpenCloseAnimation.h"
#include "ui/window/WindowTween.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window {

// Scales the view in from nothing and out to nothing, over the window open duration.
class ScaleAnimation final : public IWindowOpenCloseAnimation {
public:
    explicit ScaleAnimation(platform::engine::GameObject& view);

    void Open(std::function<void()> onComplete) override;
    void Close(std::function<void()> onComplete) override;
    void Stop() override { tween_.Stop(); }

private:
    // Scales the view's local scale to the end on every axis (1 or 0).
    void ScaleTo(float end, std::function<void()> onComplete);

    std::weak_ptr<platform::engine::GameObject> view_;
    WindowTween tween_;
};

}  // namespace tobrins::ui::window
