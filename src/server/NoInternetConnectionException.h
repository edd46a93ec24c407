#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::server {

// A request that could not leave the device: there is no way to the server.
class NoInternetConnectionException : public std::runtime_error {
public:
    explicit NoInternetConnectionException(const std::string& message = "No internet connection")
        : std::runtime_error(message) {}
};

}  // namespace tobrins::server
