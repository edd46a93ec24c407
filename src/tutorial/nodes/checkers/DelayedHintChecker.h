#pragma once

#include <cstdint>
#include <memory>

#include "tutorial/nodes/checkers/DelayedHintCheckerData.h"
#include "tutorial/nodes/checkers/TutorialCompositeChecker.h"
#include "tutorial/nodes/checkers/TutorialTime.h"

namespace tobrins::tutorial {

// Passes once its children have held for DelaySeconds of frame time. Of all hint timers of the
// process only the first one asked in a frame advances in that frame, so among hints that wait at
// once the one of the sequence ticked first counts down first. It keeps passing while its children
// hold.
class DelayedHintChecker final : public TutorialCompositeChecker<DelayedHintCheckerData> {
public:
    explicit DelayedHintChecker(std::shared_ptr<const DelayedHintCheckerData> data);

    bool Check() override;
    void Initialize() override;
    void Dispose() override;

    // Forgets which frame the hint timers last saw (tests start from a known frame).
    static void ResetSharedState();

private:
    bool isActive_ = false;
    TutorialTime::Span timer_{};
    TutorialTime::Span timerThreshold_{};
    // Shared by every hint timer: the frame of the last check, and whether a timer advanced in it.
    static std::int64_t lastFrame_;
    static bool anotherTimerIsActive_;
};

}  // namespace tobrins::tutorial
