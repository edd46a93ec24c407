#include "platform/task/MainLoopScheduler.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::platform::task {
namespace {

MainLoopScheduler* currentScheduler = nullptr;

MainLoopScheduler& DefaultScheduler() {
    // Never destroyed: dropping its queue at exit would resume coroutines while the rest of the
    // program is being torn down.
    static MainLoopScheduler* const scheduler = new MainLoopScheduler();
    return *scheduler;
}

}  // namespace

MainLoopScheduler::~MainLoopScheduler() {
    if (currentScheduler == this) {
        currentScheduler = nullptr;
    }
    // Dropping an action may cancel a task whose continuation queues more work here.
    while (HasPending()) {
        Queues dropped = std::exchange(queues_, Queues{});
    }
}

void MainLoopScheduler::Post(std::function<void()> action, FramePhase phase) {
    if (action) {
        QueueOf(phase).push_back(std::move(action));
    }
}

void MainLoopScheduler::RunPhase(FramePhase phase) {
    Queue batch = std::exchange(QueueOf(phase), Queue{});
    for (auto& queued : batch) {
        // Each action is released right after it ran, so what it holds does not outlive its turn.
        const std::function<void()> action = std::move(queued);
        try {
            action();
        } catch (const std::exception& e) {
            log::Logger::Exception(e, "MainLoopScheduler> a queued action failed");
        } catch (...) {
            log::Logger::Exception(std::current_exception(), "MainLoopScheduler> a queued action failed");
        }
    }
}

bool MainLoopScheduler::HasPending() const {
    return !queues_.update.empty() || !queues_.lateUpdate.empty() || !queues_.endOfFrame.empty();
}

MainLoopScheduler::Queue& MainLoopScheduler::QueueOf(FramePhase phase) {
    switch (phase) {
        case FramePhase::LateUpdate:
            return queues_.lateUpdate;
        case FramePhase::EndOfFrame:
            return queues_.endOfFrame;
        case FramePhase::Update:
            break;
    }
    return queues_.update;
}

MainLoopScheduler& MainLoopScheduler::Current() {
    return currentScheduler != nullptr ? *currentScheduler : DefaultScheduler();
}

void MainLoopScheduler::SetCurrent(MainLoopScheduler* scheduler) {
    currentScheduler = scheduler;
}

}  // namespace tobrins::platform::task
