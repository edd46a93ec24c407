#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "platform/reflect/AnyValue.h"
#include "platform/reflect/detail/ValueTypes.h"

namespace tobrins::platform::reflect::detail {

// Values that the variant holds by copy, so a computed one needs no owner.
template <typename V>
constexpr bool HeldByCopy = IsScalar<V> || std::is_enum_v<V>;

// The interpreter's view of `value`. Composite results share `owner` (empty for values that
// live in their object, which then must outlive the result).
template <typename V>
AnyValue AnyValueOf(const V& value, const std::shared_ptr<const void>& owner) {
    if constexpr (IsScalar<V>) {
        return AnyValue(std::in_place_type<V>, value);
    } else if constexpr (std::is_enum_v<V>) {
        return EnumValue{static_cast<std::int64_t>(value), &EnumInfoOf<V>()};
    } else if constexpr (IsOptional<V>::value) {
        return value.has_value() ? AnyValueOf(*value, owner) : AnyValue();
    } else if constexpr (PointerTraits<V>::value) {
        if (!value) {
            return AnyValue();
        }
        const TypeInfo& declared = TypeInfoOf<typename PointerTraits<V>::Pointee>();
        const auto& pointerType = static_cast<const PointerType&>(ValueTypeOf<V>());
        const DerivedType* derived = declared.FindDerived(pointerType.DynamicType(&value));
        const void* base = value.get();
        if (derived == nullptr) {
            return ObjectRef{std::shared_ptr<const void>(owner, base), &declared};
        }
        return ObjectRef{std::shared_ptr<const void>(owner, derived->Downcast(base)), &derived->Info()};
    } else if constexpr (IsObjectValue<V>) {
        return ObjectRef{std::shared_ptr<const void>(owner, &value), &TypeInfoOf<V>()};
    } else {
        return ValueRef{std::shared_ptr<const void>(owner, &value), &ValueTypeOf<V>()};
    }
}

}  // namespace tobrins::platform::reflect::detail
