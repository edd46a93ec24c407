#pragma once

#include <functional>

namespace tobrins::ui::window {

// How a window comes in and goes out. Each runs once; onComplete runs once when it ends. Stop ends
// it at once without onComplete; one stopped before it started does nothing when started.
class IWindowOpenCloseAnimation {
public:
    virtual ~IWindowOpenCloseAnimation() = default;
    virtual void Open(std::function<void()> onComplete) = 0;
    virtual void Close(std::function<void()> onComplete) = 0;
    virtual void Stop() = 0;

protected:
    IWindowOpenCloseAnimation() = default;
    IWindowOpenCloseAnimation(const IWindowOpenCloseAnimation&) = default;
    IWindowOpenCloseAnimation& operator=(const IWindowOpenCloseAnimation&) = default;
};

}  // namespace tobrins::ui::window
