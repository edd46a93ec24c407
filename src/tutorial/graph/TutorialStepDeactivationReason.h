#pragma once

namespace tobrins::tutorial {

enum class TutorialStepDeactivationReason {
    Undefined = 0,
    // The step's checker passed; its out-checkpoint is registered.
    Complete = 1,
    // The sequence was disposed while the step was current; nothing is registered.
    Dispose = 2,
};

}  // namespace tobrins::tutorial
