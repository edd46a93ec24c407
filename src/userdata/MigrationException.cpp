/*
 * Hands the message to std::runtime_error in each form; just the two-argument constructor stores a
 * cause, so after the others InnerException() is a null pointer.
 */
#include "userdata/MigrationException.h"

#include <utility>

namespace tobrins::userdata {

MigrationException::MigrationException()
    : MigrationException("Exception of type 'MigrationException' was thrown.") {}

MigrationException::MigrationException(const std::string& message) : std::runtime_error(message) {}

MigrationException::MigrationException(const std::string& message, std::exception_ptr innerException)
    : std::runtime_error(message), innerException_(std::move(innerException)) {}

}  // namespace tobrins::userdata
