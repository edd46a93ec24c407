#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/numeric/BigInteger.h"

namespace tobrins::platform::reflect {

class TypeInfo;
class EnumInfo;
class ValueType;

struct EnumValue {
    std::int64_t value = 0;
    const EnumInfo* info = nullptr;
};

// A registered object. `object` either borrows (a member read by address: valid while the
// owner lives) or owns (a value a getter computed).
struct ObjectRef {
    std::shared_ptr<const void> object;
    const TypeInfo* type = nullptr;

    const void* Get() const { return object.get(); }
};

// Any other composite value (a list, map, set, pair, or opaque value), by its descriptor.
struct ValueRef {
    std::shared_ptr<const void> value;
    const ValueType* type = nullptr;

    const void* Get() const { return value.get(); }
};

// A member's value as an interpreter sees it. An empty optional or a null pointer reads as
// std::monostate; an engaged optional reads as its value; a pointer as the object it holds.
using AnyValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float,
                 double, std::string, numeric::BigInteger, EnumValue, ObjectRef, ValueRef>;

}  // namespace tobrins::platform::reflect
