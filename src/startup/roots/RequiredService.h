#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tobrins::startup {

// A service of a composition root, read through the root's getter. One that is missing (not built
// yet, or its construction failed) is a programming error, named after the root and the service.
template <typename T>
T& RequiredService(T* service, std::string_view root, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string(root) + " has no " + name + " (yet)");
    }
    return *service;
}

template <typename T>
T& RequiredService(const std::unique_ptr<T>& service, std::string_view root, const char* name) {
    return RequiredService(service.get(), root, name);
}

}  // namespace tobrins::startup
