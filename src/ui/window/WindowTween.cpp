/*
 * Runs one tween and reports its end through the tween's kill callback, which Stop silences by
 * raising a flag before it kills the tween.
 */
#include "ui/window/WindowTween.h"

#include <utility>

namespace tobrins::ui::window {

void WindowTween::Run(const std::function<platform::engine::tween::Tween()>& start,
                      std::function<void()> onComplete) {
    if (*stopped_) {
        return;
    }
    tween_ = start();
    // The callback holds its own share of the flag instead of this, so it can still read it after
    // the WindowTween is gone.
    tween_.OnKill([stopped = stopped_, onComplete = std::move(onComplete)] {
        if (!*stopped && onComplete) {
            onComplete();
        }
    });
}

void WindowTween::Stop() {
    *stopped_ = true;
    tween_.Kill();
}

}  // namespace tobrins::ui::window
