#pragma once

#include <memory>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/TimerCheckerData.h"

namespace tobrins::tutorial {

// Passes once Timer seconds of frame time have passed since its step activated.
class TimerChecker final : public TutorialChecker<TimerCheckerData> {
public:
    explicit TimerChecker(std::shared_ptr<const TimerCheckerData> data);

    bool Check() override;
    void Initialize() override;

private:
    float timer_ = 0.0f;
};

}  // namespace tobrins::tutorial
