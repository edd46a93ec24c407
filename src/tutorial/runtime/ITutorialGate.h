#pragma once

namespace tobrins::tutorial {

// The switch the activation gate turns: on starts every sequence at its start point, off
// disposes them. Writing the value it already has does nothing.
class ITutorialGate {
public:
    virtual ~ITutorialGate() = default;

    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;

protected:
    ITutorialGate() = default;
    ITutorialGate(const ITutorialGate&) = default;
    ITutorialGate& operator=(const ITutorialGate&) = default;
};

}  // namespace tobrins::tutorial
