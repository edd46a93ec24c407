#pragma once

#include <cstddef>
#include <vector>

namespace tobrins::platform::time {
class FrameClock;
}

namespace tobrins::platform::engine::animation {

class Animator;

// Updates every animator that joined it, once a frame, in the order they joined. Animators made
// during an Update wait for the next one; one destroyed meanwhile is skipped.
class AnimatorManager {
public:
    AnimatorManager() = default;
    AnimatorManager(const AnimatorManager&) = delete;
    AnimatorManager& operator=(const AnimatorManager&) = delete;
    // Animators still joined stay usable and are then updated only by hand. A manager that is
    // current stops being current first.
    ~AnimatorManager();

    // Each animator takes the scaled or the unscaled delta by its update mode.
    void Update(double deltaTime, double unscaledDeltaTime);
    // The per-frame hook: Update with the clock's deltas.
    void Tick(const time::FrameClock& clock);
    // Tick with FrameClock::Current().
    void Tick();

    std::size_t Count() const;

    // The manager the frame loop ticks. SetCurrent swaps it (tests); nullptr restores the default.
    static AnimatorManager& Current();
    static void SetCurrent(AnimatorManager* manager);

private:
    friend class Animator;

    void Join(Animator* animator);
    void Leave(Animator* animator);

    std::vector<Animator*> animators_;
    bool updating_ = false;
};

}  // namespace tobrins::platform::engine::animation
