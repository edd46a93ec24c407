#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace tobrins::userdata {

// The error of the JSON migration library: a step that cannot be used, a step's failure that the
// step check explains, or data that does not fit its type after migrating. The error that caused
// it, when there was one, travels along as InnerException().
class MigrationException : public std::runtime_error {
public:
    MigrationException();
    explicit MigrationException(const std::string& message);
    MigrationException(const std::string& message, std::exception_ptr innerException);

    std::exception_ptr InnerException() const { return innerException_; }

private:
    std::exception_ptr innerException_;
};

}  // namespace tobrins::userdata
