#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::task {

// Thrown into a task whose work was canceled. A task that ends with it counts as canceled,
// not failed: nothing logs it as an error.
class OperationCanceledException : public std::runtime_error {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.")
        : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::task
