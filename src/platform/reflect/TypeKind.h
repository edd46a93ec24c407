#pragma once

#include <string_view>

namespace tobrins::platform::reflect {

// What a value type is made of. A scalar kind names exactly one C++ type
// (Int32 is std::int32_t, String is std::string, BigInteger is numeric::BigInteger),
// so code that sees the kind may cast the erased pointer to that type.
enum class TypeKind {
    Bool,
    Int32,
    Int64,
    UInt32,
    UInt64,
    Float,
    Double,
    String,
    BigInteger,
    Enum,
    Object,    // a registered class or struct
    Optional,  // std::optional
    List,      // std::vector
    Set,       // std::set, std::unordered_set
    Map,       // std::map, std::unordered_map, json::OrderedMap
    Pair,      // std::pair
    Pointer,   // std::unique_ptr / std::shared_ptr of a registered class
    Opaque,    // a type the registry only knows by name (for example the JSON document type)
};

std::string_view ToString(TypeKind kind);

}  // namespace tobrins::platform::reflect
