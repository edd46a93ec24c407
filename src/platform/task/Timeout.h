#pragma once

#include <fmt/format.h>

#include <type_traits>
#include <utility>

#include "platform/task/DelayType.h"
#include "platform/task/Task.h"
#include "platform/task/TimeoutException.h"
#include "platform/task/Waits.h"
#include "platform/task/detail/Combinators.h"

namespace tobrins::platform::task {

// The task's outcome, unless it is still running when the seconds have passed on the chosen
// clock: then a TimeoutException, and the task is destroyed (stopped). A cancellation of the
// task passes through as OperationCanceledException, so the two stay apart.
template <typename T>
Task<T> WithTimeout(Task<T> task, double seconds, DelayType type = DelayType::Realtime) {
    if (!task.IsCompleted()) {
        Task<> timer = Delay(seconds, type);
        const std::size_t first = co_await detail::WhenAnyCore(detail::StatesOf(task, timer));
        if (first == 1 && !task.IsCompleted()) {
            // A timer that was itself canceled (its scheduler went away) is no time-out.
            co_await std::move(timer);
            throw TimeoutException(fmt::format("The operation has timed out after {} s.", seconds));
        }
    }
    co_return co_await std::move(task);
}

}  // namespace tobrins::platform::task
