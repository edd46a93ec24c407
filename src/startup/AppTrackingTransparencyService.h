#pragma once

#include "platform/task/Task.h"

namespace tobrins::startup {

// Where the operating system's permission to track the player is asked before the ad network
// starts. This platform has no such permission: the check completes at once and sends nothing.
class AppTrackingTransparencyService {
public:
    AppTrackingTransparencyService() = default;
    AppTrackingTransparencyService(const AppTrackingTransparencyService&) = delete;
    AppTrackingTransparencyService& operator=(const AppTrackingTransparencyService&) = delete;

    platform::task::Task<> CheckAttTracking() { return platform::task::Task<>::FromResult(); }
};

}  // namespace tobrins::startup
