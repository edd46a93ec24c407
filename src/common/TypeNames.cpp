/*
 * Turns compiler type names into short ones by demangling them and cutting the leading scopes.
 * Both overloads share one helper.
 */
#include "common/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tobrins::common {
namespace {

std::string ShortNameOf(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // If demangling fails, the mangled name is used instead.
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto templateStart = name.find('<');
    // Searching back from the '<' leaves scopes inside template arguments alone: "a::Box<b::C>"
    // becomes "Box<b::C>".
    const auto lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace

std::string TypeNames::ShortName(const std::type_info& type) {
    return ShortNameOf(type.name());
}

std::string TypeNames::ShortName(std::type_index type) {
    return ShortNameOf(type.name());
}

}  // namespace tobrins::common
