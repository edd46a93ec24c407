/*
 * Maps each task status to its name as a view of a string literal; a value cast from outside the
 * enum gives "Unknown".
 */
#include "platform/task/TaskStatus.h"

namespace tobrins::platform::task {

std::string_view ToString(TaskStatus status) {
    switch (status) {
        case TaskStatus::Running:
            return "Running";
        case TaskStatus::Succeeded:
            return "Succeeded";
        case TaskStatus::Faulted:
            return "Faulted";
        case TaskStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace tobrins::platform::task
