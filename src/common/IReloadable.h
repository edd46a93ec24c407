#pragma once

#include "platform/task/Task.h"

namespace tobrins::common {

// A service that the reload service reloads when the mode or the progress changes.
class IReloadable {
public:
    virtual ~IReloadable() = default;

    virtual platform::task::Task<> Reload() = 0;
};

}  // namespace tobrins::common
