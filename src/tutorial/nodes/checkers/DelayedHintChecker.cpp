/*
 * Counts frame time while the children hold, with two static fields acting as a per-frame token
 * shared by all instances. The first check in a new frame frees the token, and the first holding
 * checker takes it and advances.
 */
#include "tutorial/nodes/checkers/DelayedHintChecker.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

std::int64_t DelayedHintChecker::lastFrame_ = -1;
bool DelayedHintChecker::anotherTimerIsActive_ = false;

DelayedHintChecker::DelayedHintChecker(std::shared_ptr<const DelayedHintCheckerData> data)
    : TutorialCompositeChecker(std::move(data)) {}

bool DelayedHintChecker::Check() {
    const std::int64_t frame = TutorialTime::FrameCount();
    if (lastFrame_ != frame) {
        lastFrame_ = frame;
        anotherTimerIsActive_ = false;
    }
    const bool holding = CheckerChildren::AllPass(Children());
    if (holding != isActive_) {
        isActive_ = holding;
        timer_ = TutorialTime::Span::zero();
    }
    if (!isActive_) {
        return false;
    }
    // A timer already past its threshold still takes the token, so timers asked after it stand
    // still in that frame.
    if (!anotherTimerIsActive_) {
        timer_ += TutorialTime::FrameDelta();
        anotherTimerIsActive_ = true;
    }
    return timer_ >= timerThreshold_;
}

void DelayedHintChecker::Initialize() {
    timerThreshold_ = TutorialTime::FromSeconds(Data().DelaySeconds);
    TutorialCompositeChecker::Initialize();
}

void DelayedHintChecker::Dispose() {
    TutorialCompositeChecker::Dispose();
    // The timer needs no reset here: the next holding check sees a change of state and zeroes it.
    isActive_ = false;
}

void DelayedHintChecker::ResetSharedState() {
    lastFrame_ = -1;
    anotherTimerIsActive_ = false;
}

}  // namespace tobrins::tutorial
