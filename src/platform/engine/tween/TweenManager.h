#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tobrins::platform::time {
class FrameClock;
}

namespace tobrins::platform::engine::tween {

namespace detail {
class TweenCore;
}

// Runs the top-level tweens once a frame. A tween joins the manager that is current when it is
// made and first moves at the manager's next Update; tweens made during an Update (from a
// callback) wait for the following one. Tweens run in the order they were made.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Tweens still running are killed without their callbacks; awaits of them end canceled.
    // A manager that is current stops being current first.
    ~TweenManager();

    // Moves every tween by the scaled delta, or the unscaled one for tweens set to ignore the time
    // scale. Negative deltas count as zero.
    void Update(double deltaTime, double unscaledDeltaTime);
    // The per-frame hook: Update with the clock's deltas.
    void Tick(const time::FrameClock& clock);
    // Tick with FrameClock::Current().
    void Tick();

    // Kills or completes the top-level tweens with the id; returns how many.
    std::size_t Kill(std::string_view id, bool complete = false);
    std::size_t Complete(std::string_view id);
    void KillAll(bool complete = false);

    // Top-level tweens not killed yet, including those waiting for their first Update.
    std::size_t ActiveCount() const;

    // For the factories: the tween joins this manager.
    void Add(std::shared_ptr<detail::TweenCore> tween);

    // The manager the frame loop ticks. SetCurrent swaps it (tests); nullptr restores the default.
    static TweenManager& Current();
    static void SetCurrent(TweenManager* manager);

private:
    using List = std::vector<std::shared_ptr<detail::TweenCore>>;

    // Both lists at this moment, so callbacks may add or kill tweens while we walk them.
    List Snapshot() const;
    void Sweep();

    List tweens_;
    List added_;
};

}  // namespace tobrins::platform::engine::tween
