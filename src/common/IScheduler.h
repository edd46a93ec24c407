#pragma once

#include <functional>

namespace tobrins::common {

// Work that may wait a few frames, spread so that no frame spends long on it.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    virtual void Schedule(std::function<void()> action) = 0;
    // True when nothing waits to run.
    virtual bool WorkComplete() const = 0;
};

}  // namespace tobrins::common
