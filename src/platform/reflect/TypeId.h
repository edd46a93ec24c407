#pragma once

#include <typeindex>
#include <typeinfo>

namespace tobrins::platform::reflect {

// The identity of a C++ type at run time; equal for the same type in every module.
using TypeId = std::type_index;

template <typename T>
TypeId TypeIdOf() {
    return TypeId(typeid(T));
}

}  // namespace tobrins::platform::reflect
