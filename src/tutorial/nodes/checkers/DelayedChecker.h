#pragma once

#include <memory>

#include "tutorial/nodes/checkers/DelayedCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCompositeChecker.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

// Passes once its children have held without a break for DelaySeconds of the device's clock (time
// in the background counts). Passing clears it: a further pass needs a full delay again.
class DelayedChecker final : public TutorialCompositeChecker<DelayedCheckerData> {
public:
    explicit DelayedChecker(std::shared_ptr<const DelayedCheckerData> data);

    bool Check() override;
    void Initialize() override;
    void Dispose() override;

private:
    bool isActive_ = false;
    platform::time::WallClock::TimePoint activationTime_{};
    TutorialTime::Span activityThreshold_{};
};

}  // namespace tobrins::tutorial
