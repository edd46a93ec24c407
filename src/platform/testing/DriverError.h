#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::testing {

// Thrown by the driver's reads that promise a value (Result::Value, GameDriver::Get and
// Component) when there is none. Its message is the driver's explanation, so a test that lets
// it escape still reports what was missing.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::testing
