#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::input {
class PointerDevice;
}

namespace tobrins::ui::popup::dailytasks {

// A bubble that a button opens and closes, and that a press anywhere outside it closes: while it
// is shown, every press of the pointer is tested against it. A press on the button itself is left
// to the button, whose click closes the bubble: closing it at the press would let the click that
// follows open it again.
class DailyTasksBubbleToggle {
public:
    // Whether a press at a screen point (pixels, origin bottom left) lies outside the bubble.
    using OutsideTest = std::function<bool(platform::ui::Vector2)>;

    DailyTasksBubbleToggle() = default;
    DailyTasksBubbleToggle(const DailyTasksBubbleToggle&) = delete;
    DailyTasksBubbleToggle& operator=(const DailyTasksBubbleToggle&) = delete;
    ~DailyTasksBubbleToggle();

    void Setup(std::weak_ptr<platform::engine::GameObject> bubble,
               std::weak_ptr<platform::engine::GameObject> button, OutsideTest outside);
    // Where the presses come from; none: only the button closes the bubble.
    void SetPointer(platform::input::PointerDevice* pointer);

    // Flips the bubble; a shown one starts its watch (ending any previous one), a hidden one ends it.
    void Toggle();
    void CloseBubble();
    bool IsShown() const;
    bool IsWatching() const { return watching_; }
    void Dispose();

private:
    void SubscribeToOutsideClicks();
    void UnsubscribeFromOutsideClicks();

    bool OnButton(platform::ui::Vector2 point) const;

    std::weak_ptr<platform::engine::GameObject> bubble_;
    std::weak_ptr<platform::engine::GameObject> button_;
    OutsideTest outside_;
    platform::input::PointerDevice* pointer_ = nullptr;
    platform::reactive::CompositeDisposable watch_;
    bool watching_ = false;
};

}  // namespace tobrins::ui::popup::dailytasks
