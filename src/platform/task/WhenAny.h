#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/detail/Combinators.h"

namespace tobrins::platform::task {

template <typename T>
struct WhenAnyResult {
    std::size_t index = 0;
    T value{};
};

// Completes as soon as one task finishes, with its index (among tasks already finished, the
// first in order). When that task failed or was canceled, WhenAny ends the same way; the others
// are never looked at. Once WhenAny completes, the tasks it was given and that still run are
// destroyed (stopped). No tasks: fails with std::invalid_argument.
template <typename T>
requires(!std::is_void_v<T>) Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    const std::size_t index = co_await detail::WhenAnyCore(detail::StatesOf(tasks));
    T value = co_await std::move(tasks[index]);
    co_return WhenAnyResult<T>{index, std::move(value)};
}

inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    const std::size_t index = co_await detail::WhenAnyCore(detail::StatesOf(tasks));
    co_await std::move(tasks[index]);
    co_return index;
}

// Tasks of any result types; only the index is given, the winner's value is dropped.
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    const detail::StateList states = detail::StatesOf(tasks...);
    const std::size_t index = co_await detail::WhenAnyCore(states);
    if (states[index] != nullptr) {
        states[index]->ThrowIfFailed();
    }
    co_return index;
}

}  // namespace tobrins::platform::task
