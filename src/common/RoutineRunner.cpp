#include "common/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "platform/engine/GameObject.h"

namespace tobrins::common {

void RoutineRunner::StartRoutine(platform::task::Task<> routine) {
    if (!routine.IsValid() || routine.IsCompleted()) {
        return;  // a routine that ended while starting is let go at once, so its failure is logged now
    }
    if (Owner().IsDestroyed()) {
        return;  // the runner is going away: the routine stops here
    }
    routines_.push_back(std::move(routine));
}

std::size_t RoutineRunner::RunningRoutines() const {
    return static_cast<std::size_t>(std::count_if(
        routines_.begin(), routines_.end(), [](const auto& routine) { return !routine.IsCompleted(); }));
}

void RoutineRunner::Update() {
    DropFinished();
}

void RoutineRunner::OnDestroy() {
    // Moved out first: a routine that is stopped may start another on this runner.
    auto stopped = std::move(routines_);
    routines_.clear();
    stopped.clear();
}

void RoutineRunner::DropFinished() {
    std::vector<platform::task::Task<>> finished;
    for (auto it = routines_.begin(); it != routines_.end();) {
        if (it->IsCompleted()) {
            finished.push_back(std::move(*it));
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tobrins::common
