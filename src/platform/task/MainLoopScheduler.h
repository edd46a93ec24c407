#pragma once

#include <functional>
#include <vector>

namespace tobrins::platform::task {

// Where in a frame queued work runs. The main loop runs, each frame:
//   FrameClock::BeginFrame, Update callbacks, RunPhase(Update),
//   LateUpdate callbacks, RunPhase(LateUpdate), RunPhase(EndOfFrame).
enum class FramePhase { Update, LateUpdate, EndOfFrame };

// Queues of work for the main loop; every awaitable task resumes through it, so coroutines
// always continue on the main thread at a defined point of the frame.
class MainLoopScheduler {
public:
    MainLoopScheduler() = default;
    MainLoopScheduler(const MainLoopScheduler&) = delete;
    MainLoopScheduler& operator=(const MainLoopScheduler&) = delete;
    // Work still queued is dropped; a wait of this module whose step is dropped ends canceled.
    // A scheduler that is current stops being current first, so nothing is queued on it meanwhile.
    ~MainLoopScheduler();

    // Queues an action for the next run of the phase. Work posted while a phase runs
    // waits for that phase's next run (the next frame), so a re-posting poller runs once a frame.
    void Post(std::function<void()> action, FramePhase phase = FramePhase::Update);

    // Runs what was queued for the phase before this call, in order. An action that throws
    // is logged and the rest still run.
    void RunPhase(FramePhase phase);

    bool HasPending() const;

    // The scheduler the main loop pumps. SetCurrent swaps it (tests); nullptr restores the default.
    static MainLoopScheduler& Current();
    static void SetCurrent(MainLoopScheduler* scheduler);

private:
    using Queue = std::vector<std::function<void()>>;
    struct Queues {
        Queue update;
        Queue lateUpdate;
        Queue endOfFrame;
    };

    Queue& QueueOf(FramePhase phase);

    Queues queues_;
};

}  // namespace tobrins::platform::task
