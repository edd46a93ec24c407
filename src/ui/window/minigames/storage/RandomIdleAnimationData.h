#pragma once

namespace tobrins::platform::device {
class RandomSource;
}

namespace tobrins::ui::window::minigames::storage {

// The timer of a closed crate's random twitch: a new interval between the two bounds after each
// twitch, counted down by the frame time.
struct RandomIdleAnimationData {
    float MinInterval = 2.0f;
    float MaxInterval = 6.0f;

    // interval = MinInterval + (MaxInterval - MinInterval) * a uniform draw in [0, 1].
    void Reset(platform::device::RandomSource& random);
    bool IsTimerFired() const { return remainingTime_ <= 0.0f; }
    void SubtractRemainingTime(float delta) { remainingTime_ -= delta; }
    float Interval() const { return interval_; }
    float RemainingTime() const { return remainingTime_; }

private:
    float interval_ = 0.0f;
    float remainingTime_ = 0.0f;
};

}  // namespace tobrins::ui::window::minigames::storage
