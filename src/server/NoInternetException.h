#pragma once

#include "server/NoInternetConnectionException.h"

namespace tobrins::server {

// The connection check reports no way to the internet, so the request was not even built.
class NoInternetException : public NoInternetConnectionException {
public:
    NoInternetException() : NoInternetConnectionException("No Internet connection") {}
};

}  // namespace tobrins::server
