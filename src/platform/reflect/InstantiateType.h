#pragma once

#include "platform/reflect/ExternType.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/detail/ValueTypes.h"

// TOBRINS_REFLECT_INSTANTIATE(ns::Type), in the unit named after the header that declares the type
// with TOBRINS_REFLECT_EXTERN: builds its description there, once for the program.
#define TOBRINS_REFLECT_INSTANTIATE(...)                                                                   \
    template const ::tobrins::platform::reflect::ValueType& ::tobrins::platform::reflect::ValueTypeOf<   \
        __VA_ARGS__>();                                                                                   \
    template const ::tobrins::platform::reflect::TypeInfo& ::tobrins::platform::reflect::TypeInfoOf<     \
        __VA_ARGS__>();
