#pragma once

#include <memory>

#include "tutorial/nodes/checkers/SleepCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCompositeChecker.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

// Asks nothing of its children until SleepSeconds of frame time have passed; the children are
// initialised only then, so listeners among them start listening when the sleep is over.
class SleepChecker final : public TutorialCompositeChecker<SleepCheckerData> {
public:
    explicit SleepChecker(std::shared_ptr<const SleepCheckerData> data);

    bool Check() override;
    void Initialize() override;
    void Dispose() override;

private:
    TutorialTime::Span sleepTimer_{};
    bool isInitialized_ = false;
};

}  // namespace tobrins::tutorial
