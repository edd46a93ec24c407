#pragma once

#include <functional>
#include <memory>

#include "platform/task/CancellationRegistration.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/task/Task.h"

namespace tobrins::platform::task::detail {

// One frame-loop wait: a poll queued on the scheduler once per run of its phase until it holds.
// The queued step owns the operation and the Task owns the outcome, so a Task destroyed early
// leaves only a step that finds nobody waiting and stops.
class WaitOperation : public std::enable_shared_from_this<WaitOperation> {
public:
    using Poll = std::function<bool()>;

    // pollNow: check once before queuing, so a wait that already holds costs no frame.
    static Task<> Start(FramePhase phase, Poll poll, const CancellationToken& token, bool pollNow);

    WaitOperation(std::weak_ptr<State<void>> state, FramePhase phase, Poll poll);
    WaitOperation(const WaitOperation&) = delete;
    WaitOperation& operator=(const WaitOperation&) = delete;
    // A step dropped before the wait ended cancels it.
    ~WaitOperation();

private:
    void Schedule();
    void Run();

    std::weak_ptr<State<void>> state_;
    FramePhase phase_;
    Poll poll_;
    CancellationRegistration registration_;
};

}  // namespace tobrins::platform::task::detail
