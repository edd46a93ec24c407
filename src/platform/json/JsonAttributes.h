#pragma once

#include <functional>
#include <utility>

#include "platform/json/Value.h"
#include "platform/reflect/TypeId.h"

namespace tobrins::platform::json {

// Attributes a Describe function attaches for the JSON layer, on a member with With(...) or on
// a type with TypeAttribute(...).

// The member is never written and never read (a registered member that is no saved state).
struct Ignore {};

// Enumeration values are written by name instead of number. On an enumeration type: wherever
// it occurs. On a member: for every enumeration inside the member's value. Reading always
// accepts both.
struct EnumAsName {};

// Replaces the JSON form of one C++ type. On a type: wherever the type occurs (such a type is
// written without a type tag). On a member: for that member's value; a member of type
// std::optional<V> may carry a converter for V (null stays null).
// `read` fills the existing value; it may log and leave it, or throw JsonError.
struct JsonConverter {
    reflect::TypeId type;
    std::function<Value(const void* value)> write;
    std::function<void(const Value& json, void* value)> read;
};

// A converter for V from `Value write(const V&)` and `void read(const Value&, V&)`.
template <typename V, typename Write, typename Read>
JsonConverter MakeConverter(Write write, Read read) {
    return JsonConverter{
        reflect::TypeIdOf<V>(),
        [write = std::move(write)](const void* value) -> Value {
            return write(*static_cast<const V*>(value));
        },
        [read = std::move(read)](const Value& json, void* value) { read(json, *static_cast<V*>(value)); },
    };
}

}  // namespace tobrins::platform::json
