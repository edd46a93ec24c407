#pragma once

namespace tobrins::tutorial {

// The condition a step waits on. One object serves every activation of its steps for the life of
// the sequence, so what must not carry over is reset in Initialize or Dispose.
class ITutorialChecker {
public:
    virtual ~ITutorialChecker() = default;
    virtual bool Check() = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tobrins::tutorial
