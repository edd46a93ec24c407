/*
 * Counts the frame's touches on the first call, stopping at a finished one, and answers later
 * calls in that frame from the stored count.
 */
#include "tutorial/view/GameInputOverride.h"

#include <vector>

#include "platform/input/TouchInput.h"
#include "platform/time/FrameClock.h"

namespace tobrins::tutorial {

int GameInputOverride::TouchCount() {
    const auto frame = static_cast<std::int32_t>(platform::time::FrameClock::Current().FrameCount());
    if (frame == lastFrame_) {
        return touchCount_;
    }
    lastFrame_ = frame;
    const platform::input::TouchInput* source =
        touches_ != nullptr ? touches_ : platform::input::TouchInput::Current();
    int count = 0;
    if (source != nullptr) {
        for (const platform::input::Touch& touch : source->Touches()) {
            // Counting comes before the phase check, so the finished touch is included: with three
            // touches and the second Ended, the result is 2.
            ++count;
            if (touch.phase == platform::input::TouchPhase::Ended ||
                touch.phase == platform::input::TouchPhase::Canceled) {
                break;
            }
        }
    }
    touchCount_ = count;
    return count;
}

}  // namespace tobrins::tutorial
