#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/expr/ExprType.h"
#include "platform/expr/detail/KindTraits.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/detail/TypeTraits.h"

namespace tobrins::platform::expr::detail {

// How a C++ type of a registered function, variable or signature meets formulas: the plain
// types as themselves, registered enumerations as their number, registered classes as objects
// (taken by const reference).
template <typename T>
constexpr bool IsEnumValue = std::is_enum_v<T>;
template <typename T>
constexpr bool IsObjectValue = std::is_class_v<T> && !IsPlainValue<T> && reflect::detail::DescribedClass<T>;

template <typename T>
ExprType ExprTypeOf() {
    using V = std::remove_cvref_t<T>;
    if constexpr (IsPlainValue<V>) {
        return ExprType{PlainKind<V>()};
    } else if constexpr (IsEnumValue<V>) {
        return ExprType::Enum(reflect::Registry::GetEnum<V>());
    } else {
        static_assert(IsObjectValue<V>,
                      "formulas take bool, int32, int64, float, double, BigInteger, string, registered "
                      "enumerations and registered classes");
        return ExprType::Object(reflect::Registry::Get<V>());
    }
}

// The run-time carrier of T's values.
template <typename T>
using CarrierOf =
    std::conditional_t<IsPlainValue<std::remove_cvref_t<T>>, std::remove_cvref_t<T>,
                       std::conditional_t<IsEnumValue<std::remove_cvref_t<T>>, std::int64_t, ObjectValue>>;

}  // namespace tobrins::platform::expr::detail
