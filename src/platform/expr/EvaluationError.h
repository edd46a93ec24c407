#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::expr {

// A failure while a compiled function runs: an integer overflow, an integer division by zero,
// a conversion out of range, a member read through null. Registered functions throw their own
// errors, which pass through unchanged.
class EvaluationError : public std::runtime_error {
public:
    explicit EvaluationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::expr
