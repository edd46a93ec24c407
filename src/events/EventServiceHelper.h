#pragma once

#include "platform/task/Task.h"

namespace tobrins::events {

// Waits for the end-of-event rewards that a reload left to be claimed.
//
// Declared here with what the shaft work awaits; the waiting comes with the live events. Until then
// nothing is ever left to claim and the wait completes at once.
class EventServiceHelper {
public:
    EventServiceHelper() = default;
    virtual ~EventServiceHelper() = default;
    EventServiceHelper(const EventServiceHelper&) = delete;
    EventServiceHelper& operator=(const EventServiceHelper&) = delete;

    // Completes at once unless end-of-event rewards wait to be claimed after a reload; then it
    // completes, checked frame by frame, once they are.
    virtual platform::task::Task<> WaitToClaimRewardsIfNecessary() {
        return platform::task::Task<>::FromResult();
    }
};

}  // namespace tobrins::events
