/*
 * Counts a wait down by the frame time on each check and passes at zero or below.
 */
#include "tutorial/nodes/checkers/TimerChecker.h"

#include <utility>

#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

TimerChecker::TimerChecker(std::shared_ptr<const TimerCheckerData> data) : TutorialChecker(std::move(data)) {}

bool TimerChecker::Check() {
    // With Timer 1 and frames of 0.4, the third check passes.
    timer_ -= static_cast<float>(TutorialTime::FrameDeltaSeconds());
    return timer_ <= 0.0f;
}

void TimerChecker::Initialize() {
    timer_ = Data().Timer;
}

}  // namespace tobrins::tutorial
