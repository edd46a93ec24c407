#pragma once

#include <functional>
#include <memory>

#include "platform/engine/tween/Tween.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window {

// The one tween an open or close animation runs, and its end. The end runs once, when the tween
// completes or is killed by its view going away (so a window never stays half open); a Stop kills
// it without the end.
class WindowTween {
public:
    // Runs the tween that start makes, ending with onComplete; nothing once stopped.
    void Run(const std::function<platform::engine::tween::Tween()>& start, std::function<void()> onComplete);
    void Stop();
    bool IsStopped() const { return *stopped_; }

private:
    platform::engine::tween::Tween tween_;
    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
};

}  // namespace tobrins::ui::window
