#pragma once

#include "platform/task/Task.h"

namespace tobrins::startup {

// The store's own update of the installed application, where the platform has one.
class IInAppUpdate {
public:
    virtual ~IInAppUpdate() = default;

    virtual platform::task::Task<> CheckForUpdate() = 0;
};

// For platforms without a store update: nothing to check, done on the next frame.
class InAppUpdateDummy final : public IInAppUpdate {
public:
    platform::task::Task<> CheckForUpdate() override;
};

}  // namespace tobrins::startup
