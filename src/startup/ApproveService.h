#pragma once

#include "platform/task/Task.h"

namespace tobrins::startup {

// The review mode, in which a store reviewer would see every feature at once. Nothing in the game
// switches it on, so it stays off for the whole run.
class ApproveService {
public:
    platform::task::Task<> Initialize() { return platform::task::Task<>::FromResult(); }
    platform::task::Task<> Reload() { return platform::task::Task<>::FromResult(); }

    // The tutorials do not start while this is true.
    bool IsInApproveMode() const { return isInApproveMode_; }

private:
    bool isInApproveMode_ = false;
};

}  // namespace tobrins::startup
