/*
 * Detects a switch-on by a gap in the frame count and then starts the tween afresh.
 */
#include "ui/common/OnShowTween.h"

#include "platform/time/FrameClock.h"

namespace tobrins::ui::common {

namespace tween = platform::engine::tween;

void OnShowTween::Update() {
    const std::int64_t frame = platform::time::FrameClock::Current().FrameCount();
    // Last run at frame 10: frame 11 is no gap, frame 15 is one. The initial -2 makes even frame 0
    // count.
    const bool shownAgain = frame > lastFrame_ + 1;
    lastFrame_ = frame;
    if (!shownAgain) {
        return;
    }
    if (tween_.IsValid() && tween_.IsActive()) {
        tween_.Kill();
    }
    tween_ = Play();
}

void OnShowTween::OnDestroy() {
    // Stopped where it stands.
    if (tween_.IsValid() && tween_.IsActive()) {
        tween_.Kill();
    }
}

}  // namespace tobrins::ui::common
