/*
 * Counts a sleep down by one frame's time per check, then initialises the children once and passes
 * when all of them pass.
 */
#include "tutorial/nodes/checkers/SleepChecker.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

SleepChecker::SleepChecker(std::shared_ptr<const SleepCheckerData> data)
    : TutorialCompositeChecker(std::move(data)) {}

bool SleepChecker::Check() {
    sleepTimer_ -= TutorialTime::FrameDelta();
    if (sleepTimer_ > TutorialTime::Span::zero()) {
        return false;
    }
    if (!isInitialized_) {
        isInitialized_ = true;
        CheckerChildren::InitializeAll(Children());
    }
    return CheckerChildren::AllPass(Children());
}

void SleepChecker::Initialize() {
    sleepTimer_ = TutorialTime::FromSeconds(Data().SleepSeconds);
}

void SleepChecker::Dispose() {
    // Children whose sleep never ended were not initialised, so they are not disposed either.
    if (!isInitialized_) {
        return;
    }
    isInitialized_ = false;
    CheckerChildren::DisposeAll(Children());
}

}  // namespace tobrins::tutorial
