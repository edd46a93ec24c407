/*
 * Stamps the wall clock when all children begin to pass, drops the wait when one fails, and passes
 * once the span since the stamp reaches the threshold.
 */
#include "tutorial/nodes/checkers/DelayedChecker.h"

#include <utility>

#include "tutorial/nodes/checkers/CheckerChildren.h"

namespace tobrins::tutorial {

DelayedChecker::DelayedChecker(std::shared_ptr<const DelayedCheckerData> data)
    : TutorialCompositeChecker(std::move(data)) {}

bool DelayedChecker::Check() {
    const bool holding = CheckerChildren::AllPass(Children());
    if (holding != isActive_) {
        isActive_ = holding;
        if (holding) {
            activationTime_ = TutorialTime::UtcNow();
        }
    }
    if (!isActive_) {
        return false;
    }
    if (TutorialTime::UtcNow() - activationTime_ >= activityThreshold_) {
        // Makes the next holding check look like a new start: it stamps the time again, so with a
        // 3 second delay another 3 seconds must go by.
        isActive_ = false;
        return true;
    }
    return false;
}

void DelayedChecker::Initialize() {
    activityThreshold_ = TutorialTime::FromSeconds(Data().DelaySeconds);
    TutorialCompositeChecker::Initialize();
}

void DelayedChecker::Dispose() {
    TutorialCompositeChecker::Dispose();
    isActive_ = false;
}

}  // namespace tobrins::tutorial
