/*
 * Maps between the kinds a formula knows at run time and the C++ types that carry their values.
 * KindStorage and StorageOf go from a kind to its type at compile time, PlainKind goes back for
 * the plain types, and VisitKind turns a run-time kind into a compile-time type for a generic
 * visitor. KindStorage and VisitKind state the same mapping separately, so a new kind has to be
 * added to both.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/expr/EvaluationError.h"
#include "platform/expr/ExprType.h"
#include "platform/expr/ObjectValue.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::expr::detail {

// The C++ type that carries a value of each kind while a function runs.
template <ValueKind K>
struct KindStorage;
template <>
struct KindStorage<ValueKind::Bool> {
    using Type = bool;
};
template <>
struct KindStorage<ValueKind::Int> {
    using Type = std::int32_t;
};
template <>
struct KindStorage<ValueKind::Long> {
    using Type = std::int64_t;
};
template <>
struct KindStorage<ValueKind::Float> {
    using Type = float;
};
template <>
struct KindStorage<ValueKind::Double> {
    using Type = double;
};
template <>
struct KindStorage<ValueKind::BigInteger> {
    using Type = numeric::BigInteger;
};
template <>
struct KindStorage<ValueKind::String> {
    using Type = std::string;
};
// Carried as its number, in the same type as Long. The way back is therefore not unique: PlainKind
// of int64 gives Long, and the Enum kind has to come from the ExprType.
template <>
struct KindStorage<ValueKind::Enum> {
    using Type = std::int64_t;
};
template <>
struct KindStorage<ValueKind::Object> {
    using Type = ObjectValue;
};

// Does not compile for Null, which has no KindStorage specialization.
template <ValueKind K>
using StorageOf = typename KindStorage<K>::Type;

// The kind of a plain C++ value type (not an enumeration or a class).
template <typename T>
constexpr bool IsPlainValue =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, numeric::BigInteger> ||
    std::is_same_v<T, std::string>;

template <typename T>
constexpr ValueKind PlainKind() {
    // The match is exact, so const and references have to be stripped first, as ExprTypeOf does.
    static_assert(IsPlainValue<T>, "formulas carry bool, int32, int64, float, double, BigInteger and string");
    if constexpr (std::is_same_v<T, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return ValueKind::Int;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ValueKind::Long;
    } else if constexpr (std::is_same_v<T, float>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return ValueKind::Double;
    } else if constexpr (std::is_same_v<T, numeric::BigInteger>) {
        return ValueKind::BigInteger;
    } else {
        // The assertion above leaves std::string as the one type that can get here.
        return ValueKind::String;
    }
}

// An empty value that hands a type to a generic lambda without constructing a value of that type.
template <typename T>
struct KindTag {
    using Type = T;
};

// Calls visit(KindTag<T>{}) with the storage type of a kind that has one (every kind but Null).
template <typename Visit>
decltype(auto) VisitKind(ValueKind kind, Visit&& visit) {
    // The visitor is compiled for all eight storage types, whatever kind arrives, and has to
    // return the same type for each of them.
    switch (kind) {
        case ValueKind::Bool:
            return visit(KindTag<bool>{});
        case ValueKind::Int:
            return visit(KindTag<std::int32_t>{});
        case ValueKind::Long:
        // The visitor sees int64 for both kinds; one that must tell them apart has to look at the
        // kind itself.
        case ValueKind::Enum:
            return visit(KindTag<std::int64_t>{});
        case ValueKind::Float:
            return visit(KindTag<float>{});
        case ValueKind::Double:
            return visit(KindTag<double>{});
        case ValueKind::BigInteger:
            return visit(KindTag<numeric::BigInteger>{});
        case ValueKind::String:
            return visit(KindTag<std::string>{});
        case ValueKind::Object:
        case ValueKind::Null:
            break;
    }
    // Outside the switch, so that a path leaving it still returns a value; Null arrives here
    // together with Object.
    return visit(KindTag<ObjectValue>{});
}

}  // namespace tobrins::platform::expr::detail
