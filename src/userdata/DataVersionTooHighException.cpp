/*
 * Passes each constructor's message, and the inner exception where one is given, to
 * MigrationException, so a handler for that base type catches this exception as well.
 */
#include "userdata/DataVersionTooHighException.h"

#include <utility>

namespace tobrins::userdata {

DataVersionTooHighException::DataVersionTooHighException()
    : MigrationException("Exception of type 'DataVersionTooHighException' was thrown.") {}

DataVersionTooHighException::DataVersionTooHighException(const std::string& message)
    : MigrationException(message) {}

DataVersionTooHighException::DataVersionTooHighException(const std::string& message,
                                                         std::exception_ptr innerException)
    : MigrationException(message, std::move(innerException)) {}

}  // namespace tobrins::userdata
