#pragma once

namespace tobrins::field {

// What the field's timers and popups ask of the tutorial of the game scene, which implements it.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;

    // The sequences run: the gate has switched the tutorial on.
    virtual bool IsEnabled() const = 0;
    // A sequence shows its current step.
    virtual bool IsActive() const = 0;
    // A sequence that is not a hint shows its current step.
    virtual bool IsNonHintActive() const = 0;

protected:
    ITutorialState() = default;
    ITutorialState(const ITutorialState&) = default;
    ITutorialState& operator=(const ITutorialState&) = default;
};

}  // namespace tobrins::field
