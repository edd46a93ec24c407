#pragma once

namespace tobrins::tutorial {

class ITutorialStep;

// A start point: the begin node, or a checkpoint the sequence resumes at.
class ITutorialCheckPoint {
public:
    virtual ~ITutorialCheckPoint() = default;

    // The step at which the sequence starts here.
    virtual ITutorialStep* Step() const = 0;
    // Runs once, on the first tick after the sequence starts here.
    virtual void Restore() = 0;
    // Saves this point as passed; called when a step that leads to it completes.
    virtual void Register() = 0;
};

}  // namespace tobrins::tutorial
