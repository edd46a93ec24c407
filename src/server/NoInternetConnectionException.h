#pragma once

#include <stdexcept>
#include <string>

#include "common/ExceptionData.h"

namespace tobrins::server {

// A request that could not leave the device: there is no way to the server.
class NoInternetConnectionException : public std::runtime_error, public common::ExceptionData {
public:
    explicit NoInternetConnectionException(const std::string& message = "No internet connection")
        : std::runtime_error(message) {}
};

}  // namespace tobrins::server
