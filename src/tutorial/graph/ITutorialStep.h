#pragma once

#include "tutorial/graph/TutorialStepDeactivationReason.h"
#include "tutorial/graph/TutorialStepInfo.h"

namespace tobrins::tutorial {

// A node a sequence can stand on: step, branch, restart or end.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    // While the node is current, its sequence counts as active.
    virtual bool IsVisible() const = 0;
    // Between Activate and Deactivate.
    virtual bool IsActive() const = 0;
    // The node to go to after completion; none ends the sequence.
    virtual ITutorialStep* Next() const = 0;
    virtual const TutorialStepInfo& StepInfo() const = 0;

    virtual void Activate() = 0;
    virtual void Tick() = 0;
    virtual bool Check() = 0;
    virtual void Deactivate(TutorialStepDeactivationReason reason) = 0;
};

}  // namespace tobrins::tutorial
