#pragma once

#include <exception>
#include <string>

#include "userdata/MigrationException.h"

namespace tobrins::userdata {

// Stored data carries a newer layout version than this build knows how to read.
class DataVersionTooHighException : public MigrationException {
public:
    DataVersionTooHighException();
    explicit DataVersionTooHighException(const std::string& message);
    DataVersionTooHighException(const std::string& message, std::exception_ptr innerException);
};

}  // namespace tobrins::userdata
