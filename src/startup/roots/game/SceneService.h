#pragma once

#include <memory>

#include "startup/roots/RequiredService.h"

namespace tobrins::startup {

// A service of the game scene, read through the getter of the module that owns it. One that is
// missing is a programming error, named after the scene's root and the service.
template <typename T>
T& SceneService(const std::unique_ptr<T>& service, const char* name) {
    return RequiredService(service, "the game scene's root", name);
}

template <typename T>
T& SceneService(T* service, const char* name) {
    return RequiredService(service, "the game scene's root", name);
}

}  // namespace tobrins::startup
