/*
 * Keeps the overloads of a type in order of registration and looks them up by name with a linear
 * scan.
 */
#include "platform/expr/ReferencedType.h"

namespace tobrins::platform::expr {

ReferencedType& ReferencedType::Add(std::shared_ptr<const Callable> function) {
    for (auto& existing : functions_) {
        if (existing->Name() == function->Name() && existing->Parameters() == function->Parameters()) {
            // The replacement takes over the old slot, so the order of overloads is unchanged.
            existing = std::move(function);
            return *this;
        }
    }
    functions_.push_back(std::move(function));
    return *this;
}

// Returns borrowed pointers; an unknown name gives an empty list.
std::vector<const Callable*> ReferencedType::Find(std::string_view name) const {
    std::vector<const Callable*> found;
    for (const auto& function : functions_) {
        if (function->Name() == name) {
            found.push_back(function.get());
        }
    }
    return found;
}

}  // namespace tobrins::platform::expr
