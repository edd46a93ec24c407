#pragma once

#include <functional>
#include <memory>

#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace tobrins::config {

// Runs a container's reloads one after another. A reload asked for while another runs starts once
// that one has ended, whatever its outcome, so two reloads never fill the same container at once
// and the last one asked for is the last one to finish.
class SequentialReloads {
public:
    using Reload = std::function<platform::task::Task<>()>;

    // Waits for the reloads asked for before, then runs this one; fails as it fails.
    platform::task::Task<> Run(Reload reload);

private:
    // Completes when the reload asked for last has ended; empty before the first.
    std::shared_ptr<platform::task::TaskCompletionSource<>> last_;
};

}  // namespace tobrins::config
