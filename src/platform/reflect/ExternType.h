#pragma once

#include "platform/reflect/ReflectFwd.h"

// TOBRINS_REFLECT_EXTERN(ns::Type), after a described class in its header: the description of the
// class and the descriptors of every type inside it are built in one unit of the program (the one
// with TOBRINS_REFLECT_INSTANTIATE, see InstantiateType.h), not in each unit that reads or writes
// the class. Without it every includer that loads or saves the class instantiates its whole member
// tree again, which is what made the units that handle many described types the heaviest of the
// build.
#define TOBRINS_REFLECT_EXTERN(...)                                                                       \
    extern template const ::tobrins::platform::reflect::ValueType&                                       \
    ::tobrins::platform::reflect::ValueTypeOf<__VA_ARGS__>();                                            \
    extern template const ::tobrins::platform::reflect::TypeInfo& ::tobrins::platform::reflect::TypeInfoOf< \
        __VA_ARGS__>();
