#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// A component of the global root's object on which plain services (progress restore, daily rewards)
// run their frame-stepped routines, so that the routines live exactly as long as the root.
class RoutineRunner : public platform::engine::Behaviour {
public:
    // Keeps the routine running; one still waiting when the runner's object is destroyed stops
    // there. A routine that failed is logged when it is let go.
    void StartRoutine(platform::task::Task<> routine);

    // Routines that have not finished.
    std::size_t RunningRoutines() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void DropFinished();

    std::vector<platform::task::Task<>> routines_;
};

}  // namespace tobrins::common
