#pragma once

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/detail/Combinators.h"

namespace tobrins::platform::task {

// Completes when every task has succeeded, with the results in the order of the tasks.
// The first failure or cancellation ends it at once with that exception; the tasks still
// running are then destroyed (stopped), like every task WhenAll was given once it completes.
// No tasks: succeeds at once.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    co_await detail::WhenAllCore(detail::StatesOf(tasks));
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        results.push_back(co_await std::move(task));
    }
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    co_await detail::WhenAllCore(detail::StatesOf(tasks));
}

template <typename... Rest>
requires(std::is_same_v<Rest, Task<>>&&...) Task<> WhenAll(Task<> first, Rest... rest) {
    co_await detail::WhenAllCore(detail::StatesOf(first, rest...));
}

// Tasks of different result types; none may be Task<>.
template <typename First, typename... Rest>
requires(!std::is_void_v<First> &&
         (!std::is_void_v<Rest> && ...)) Task<std::tuple<First, Rest...>> WhenAll(Task<First> first,
                                                                                  Task<Rest>... rest) {
    co_await detail::WhenAllCore(detail::StatesOf(first, rest...));
    // Every task has succeeded, so none of these awaits suspends; braces keep the order.
    co_return std::tuple<First, Rest...>{co_await std::move(first), co_await std::move(rest)...};
}

}  // namespace tobrins::platform::task
