/*
 * Draws a new interval and restarts the countdown from it; with the default bounds a draw of 0.5
 * gives 2 + 4 * 0.5 = 4.
 */
#include "ui/window/minigames/storage/RandomIdleAnimationData.h"

#include "platform/device/RandomSource.h"

namespace tobrins::ui::window::minigames::storage {

void RandomIdleAnimationData::Reset(platform::device::RandomSource& random) {
    interval_ = MinInterval + (MaxInterval - MinInterval) * random.NextFloat01();
    remainingTime_ = interval_;
}

}  // namespace tobrins::ui::window::minigames::storage
