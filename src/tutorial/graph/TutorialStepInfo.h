#pragma once

#include <string>

namespace tobrins::tutorial {

// A step as step events and the saved progress see it. Only a step with a description is reported.
struct TutorialStepInfo {
    // The step record's `Step` text.
    std::string StepIndex;
    std::string Description;

    bool IsValid() const { return !Description.empty(); }

    // Reported by the nodes that are not steps (branch, restart, end).
    static const TutorialStepInfo& Empty() {
        static const TutorialStepInfo empty;
        return empty;
    }
};

}  // namespace tobrins::tutorial
