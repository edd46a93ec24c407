/*
 * Sorts C++ types into categories at compile time, so that a descriptor can be chosen for each
 * member type. Optionals, vectors, pairs and smart pointers are recognised as specific templates,
 * while maps and sets are recognised by the operations they offer. The specialisations match plain
 * types only, so a const or reference type has to be stripped before it is tested.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/ReflectFwd.h"

namespace tobrins::platform::reflect::detail {

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <typename V>
struct IsVector : std::false_type {};
template <typename V, typename A>
struct IsVector<std::vector<V, A>> : std::true_type {};

template <typename V>
struct IsPair : std::false_type {};
template <typename A, typename B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// Pointee exists only where value is true. Raw pointers and a std::unique_ptr with a custom
// deleter do not match.
template <typename V>
struct PointerTraits {
    static constexpr bool value = false;
};
template <typename B>
struct PointerTraits<std::unique_ptr<B>> {
    static constexpr bool value = true;
    using Pointee = B;
};
template <typename B>
struct PointerTraits<std::shared_ptr<B>> {
    static constexpr bool value = true;
    using Pointee = B;
};

// Requiring insert_or_assign, which the map descriptor writes with, keeps std::multimap out.
template <typename V>
concept MapLike = requires {
    typename V::key_type;
    typename V::mapped_type;
}
&&requires(V& map, typename V::key_type key, typename V::mapped_type value) {
    map.insert_or_assign(std::move(key), std::move(value));
    map.size();
    map.clear();
    map.begin();
    map.end();
};

// The equality of key_type and value_type keeps maps out, since their value_type is a pair.
template <typename V>
concept SetLike = requires {
    typename V::key_type;
    typename V::value_type;
}
&&std::same_as<typename V::key_type, typename V::value_type>&& requires(V& set,
                                                                        typename V::value_type element) {
    set.insert(std::move(element));
    set.size();
    set.clear();
};

// A type joins this category by having a `name` in its OpaqueTraits.
template <typename V>
concept OpaqueValue = requires {
    OpaqueTraits<V>::name;
};

template <typename T>
concept HasStaticDescribe = requires(TypeBuilder<T>& builder) {
    T::Describe(builder);
};
// Found by argument-dependent lookup in the namespace of T.
template <typename T>
concept HasFreeDescribe = requires(TypeBuilder<T>& builder) {
    Describe(builder);
};
template <typename T>
concept DescribedClass = std::is_class_v<T> &&(HasStaticDescribe<T> || HasFreeDescribe<T>);

template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires(EnumBuilder<E>& builder) {
    Describe(builder);
};

// The match is exact: short is not a scalar here, and where std::int64_t is long, neither is long
// long.
template <typename V>
constexpr bool IsScalar =
    std::is_same_v<V, bool> || std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> ||
    std::is_same_v<V, std::uint32_t> || std::is_same_v<V, std::uint64_t> || std::is_same_v<V, float> ||
    std::is_same_v<V, double> || std::is_same_v<V, std::string> || std::is_same_v<V, numeric::BigInteger>;

// Map keys are written as text, so only types with a text form may be keys.
template <typename K>
constexpr bool IsKeyType =
    std::is_same_v<K, std::string> || std::is_same_v<K, std::int32_t> || std::is_same_v<K, std::int64_t> ||
    std::is_same_v<K, std::uint32_t> || std::is_same_v<K, std::uint64_t> ||
    std::is_same_v<K, numeric::BigInteger> || std::is_enum_v<K>;

// Depends on a template parameter, so a static_assert on it fails only when its branch is
// instantiated.
template <typename>
constexpr bool AlwaysFalse = false;

}  // namespace tobrins::platform::reflect::detail
