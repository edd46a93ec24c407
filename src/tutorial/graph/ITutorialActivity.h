#pragma once

namespace tobrins::tutorial {

// What a step runs while it is current: initialised when the step activates, ticked once per frame
// while the step waits, disposed when it is left.
class ITutorialActivity {
public:
    virtual ~ITutorialActivity() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick() = 0;
};

}  // namespace tobrins::tutorial
