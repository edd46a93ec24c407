#pragma once

#include "tutorial/ITutorialState.h"
#include "tutorial/runtime/ITutorialGate.h"

namespace tobrins::tutorial {

// The tutorial as the field's timers see it. IsEnabled holds while the game window and the level
// are ready and nothing (an input block, a popup, a portal activation) stood in the way when it was
// last switched on.
//
// Declared here with what the field reads; the sequences, steps and their streams come with the
// tutorial. Until then no tutorial runs and the field counts as shown and idle.
class TutorialService : public ITutorialState, public ITutorialGate {
public:
    TutorialService() = default;
    ~TutorialService() override = default;
    TutorialService(const TutorialService&) = delete;
    TutorialService& operator=(const TutorialService&) = delete;

    bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    // A tutorial step that is not a hint is showing.
    bool IsNonHintActive() const override { return false; }
    // A tutorial sequence runs.
    bool IsActive() const override { return false; }

private:
    bool isEnabled_ = true;
};

}  // namespace tobrins::tutorial
