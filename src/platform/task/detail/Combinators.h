#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/task/Task.h"

namespace tobrins::platform::task::detail {

using StateList = std::vector<std::shared_ptr<StateBase>>;

template <typename T>
StateList StatesOf(const std::vector<Task<T>>& tasks) {
    StateList states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        states.push_back(TaskAccess::StateOf(task));
    }
    return states;
}

template <typename... Ts>
StateList StatesOf(const Task<Ts>&... tasks) {
    return StateList{std::static_pointer_cast<StateBase>(TaskAccess::StateOf(tasks))...};
}

// Succeeds when every task succeeded; ends with the first failure or cancellation as soon as it
// happens. Empty entries count as succeeded. The tasks are only watched, never owned.
Task<> WhenAllCore(const StateList& states);

// The index of the first task to finish in any way; among tasks already finished, the first in
// order. Empty entries count as finished.
Task<std::size_t> WhenAnyCore(const StateList& states);

}  // namespace tobrins::platform::task::detail
