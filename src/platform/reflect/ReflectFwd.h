#pragma once

// Declarations only: include platform/reflect/Registry.h (or TypeBuilder.h) where these are used.
namespace tobrins::platform::reflect {

class ValueType;
class TypeInfo;
class EnumInfo;
class MemberInfo;
template <typename T>
class TypeBuilder;
template <typename E>
class EnumBuilder;

// The registered description of T, built on first use (defined with Registry).
template <typename T>
const TypeInfo& TypeInfoOf();
template <typename E>
const EnumInfo& EnumInfoOf();

// The descriptor of any supported member type V (defined in detail/ValueTypes.h).
template <typename V>
const ValueType& ValueTypeOf();

// Specialise with `static constexpr const char* name` to let a type the registry cannot look
// into (a JSON document, say) be a member type; its readers and writers handle it by identity.
template <typename V>
struct OpaqueTraits;

}  // namespace tobrins::platform::reflect
