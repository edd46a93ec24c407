#pragma once

#include <memory>

#include "startup/roots/RequiredService.h"

namespace tobrins::startup {

// A service of the global root, read through the getter of the module that owns it. One that is
// missing is a programming error, named after the global root and the service.
template <typename T>
T& GlobalService(const std::unique_ptr<T>& service, const char* name) {
    return RequiredService(service, "the global root", name);
}

template <typename T>
T& GlobalService(T* service, const char* name) {
    return RequiredService(service, "the global root", name);
}

}  // namespace tobrins::startup
