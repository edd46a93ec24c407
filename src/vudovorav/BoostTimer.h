#pragma once

namespace tobrins::vudovorav {

// The time left of a boost. Boosts add up without a cap; the boost is on while time is left, and
// its state changes only when the timer is ticked or stopped, so two boosts taken in one frame
// switch it on once.
class BoostTimer {
public:
    // Seconds that are not a positive number add nothing.
    void Add(float seconds);

    // Counts `deltaSeconds` down while time is left. True when the boost went on or off.
    bool Tick(float deltaSeconds);
    // Drops the time left. True when the boost went off.
    bool Stop();

    bool IsActive() const { return active_; }
    float Remaining() const { return remaining_; }

private:
    bool Refresh();

    float remaining_ = 0.0f;
    bool active_ = false;
};

}  // namespace tobrins::vudovorav
