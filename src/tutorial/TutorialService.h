#pragma once

namespace tobrins::tutorial {

// The tutorial as the field's timers see it. IsEnabled holds while the game window and the level
// are ready and nothing (an input block, a popup, a portal activation) stood in the way when it was
// last switched on.
//
// Declared here with what the field reads; the sequences, steps and their streams come with the
// tutorial. Until then no tutorial runs and the field counts as shown and idle.
class TutorialService {
public:
    TutorialService() = default;
    virtual ~TutorialService() = default;
    TutorialService(const TutorialService&) = delete;
    TutorialService& operator=(const TutorialService&) = delete;

    virtual bool IsEnabled() const { return isEnabled_; }
    virtual void SetIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    // A tutorial step that is not a hint is showing.
    virtual bool IsNonHintActive() const { return false; }
    // A tutorial sequence runs.
    virtual bool IsActive() const { return false; }

private:
    bool isEnabled_ = true;
};

}  // namespace tobrins::tutorial
