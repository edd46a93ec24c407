#pragma once

#include <string_view>

namespace tobrins::platform::task {

// A task that has not finished (or, when deferred, not started) is Running.
enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

std::string_view ToString(TaskStatus status);

}  // namespace tobrins::platform::task
