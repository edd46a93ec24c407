/*
 * Provides the run-time descriptors of member types and picks the right one for a given C++ type.
 * SelectValueType makes the choice at compile time, and ValueTypeOf creates the chosen descriptor
 * once and returns it from then on. Descriptors cast erased pointers to their own C++ type without
 * a check, so a pointer must be used only with the descriptor of exactly that type. Containers ask
 * for the descriptors of their parts when a method needs them, not in the constructor, so types
 * that refer to each other can be described in any order.
 */
#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/reflect/CompositeTypes.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"
#include "platform/reflect/detail/TypeTraits.h"

namespace tobrins::platform::reflect::detail {

// Shared storage plumbing of every descriptor of the C++ type V.
template <typename V, typename Interface>
class TypedValueType : public Interface {
public:
    explicit TypedValueType(TypeKind kind) : Interface(kind, TypeIdOf<V>()) {}

    Box New() const override {
        // Tested at compile time so that a type without a default constructor can still have a
        // descriptor; only calling New() on it fails.
        if constexpr (std::is_default_constructible_v<V>) {
            // The parentheses value-initialise, so a number starts at zero and a bool at false.
            // The Box also receives this descriptor, whose Destroy knows the type to delete.
            return Box(new V(), this);
        } else {
            throw std::logic_error("a value of " + this->Name() + " cannot be made without arguments");
        }
    }

    // The source remains a live, moved-from value that its owner still has to destroy.
    void MoveAssign(void* target, void* source) const override {
        if constexpr (std::is_move_assignable_v<V>) {
            *static_cast<V*>(target) = std::move(*static_cast<V*>(source));
        } else {
            throw std::logic_error("a value of " + this->Name() + " cannot be assigned");
        }
    }

protected:
    static const V& Of(const void* value) { return *static_cast<const V*>(value); }
    static V& Of(void* value) { return *static_cast<V*>(value); }

private:
    // Only for a value allocated by `new V`, as in New(); a part stored inside another object must
    // not come here.
    void Destroy(void* value) const override { delete static_cast<V*>(value); }
};

// Composite names depend on other descriptors (possibly of classes registered later), so
// they are composed on first use.
class LazyName {
public:
    template <typename F>
    const std::string& Get(F compose) const {
        // Threads that arrive together wait for one composition. If compose throws, the flag stays
        // unset and the next call tries again.
        std::call_once(once_, [&] { name_ = compose(); });
        return name_;
    }

private:
    // Mutable because Name() is const yet fills the text in on its first call.
    mutable std::once_flag once_;
    mutable std::string name_;
};

// BigInteger is what remains after the other tests, so V must satisfy IsScalar; any other type
// would also be reported as BigInteger.
template <typename V>
constexpr TypeKind ScalarKind() {
    if constexpr (std::is_same_v<V, bool>) {
        return TypeKind::Bool;
    } else if constexpr (std::is_same_v<V, std::int32_t>) {
        return TypeKind::Int32;
    } else if constexpr (std::is_same_v<V, std::int64_t>) {
        return TypeKind::Int64;
    } else if constexpr (std::is_same_v<V, std::uint32_t>) {
        return TypeKind::UInt32;
    } else if constexpr (std::is_same_v<V, std::uint64_t>) {
        return TypeKind::UInt64;
    } else if constexpr (std::is_same_v<V, float>) {
        return TypeKind::Float;
    } else if constexpr (std::is_same_v<V, double>) {
        return TypeKind::Double;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return TypeKind::String;
    } else {
        return TypeKind::BigInteger;
    }
}

// These names differ from ToString(TypeKind): std::int64_t is "long" here and "Int64" there.
// Composite names are built from them.
template <typename V>
const char* ScalarName() {
    switch (ScalarKind<V>()) {
        case TypeKind::Bool:
            return "bool";
        case TypeKind::Int32:
            return "int";
        case TypeKind::Int64:
            return "long";
        case TypeKind::UInt32:
            return "uint";
        case TypeKind::UInt64:
            return "ulong";
        case TypeKind::Float:
            return "float";
        case TypeKind::Double:
            return "double";
        case TypeKind::String:
            return "string";
        default:
            return "BigInteger";
    }
}

template <typename V>
class ScalarTypeImpl final : public TypedValueType<V, ValueType> {
public:
    ScalarTypeImpl() : TypedValueType<V, ValueType>(ScalarKind<V>()), name_(ScalarName<V>()) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};

template <typename E>
class EnumTypeImpl final : public TypedValueType<E, EnumType> {
public:
    EnumTypeImpl() : TypedValueType<E, EnumType>(TypeKind::Enum) {}
    const std::string& Name() const override { return Info().Name(); }
    const EnumInfo& Info() const override { return EnumInfoOf<E>(); }
    // Values travel as signed 64-bit numbers. For an enumeration over std::uint64_t, the largest
    // value appears as -1, and Set turns it back into the same value.
    std::int64_t Get(const void* value) const override { return static_cast<std::int64_t>(this->Of(value)); }
    void Set(void* value, std::int64_t number) const override {
        // The number is first converted to the underlying type, so 300 for an enumeration over
        // std::uint8_t becomes 44. It is not compared with the declared enumerators; a caller that
        // needs one of those has to check beforehand.
        this->Of(value) = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
    }
};

template <typename T>
class ObjectTypeImpl final : public TypedValueType<T, ObjectType> {
public:
    // Must not call TypeInfoOf<T>(): TypeBuilder::Build() asks for this descriptor while the
    // TypeInfo of T is still being made.
    ObjectTypeImpl() : TypedValueType<T, ObjectType>(TypeKind::Object) {}
    const std::string& Name() const override { return Info().Name(); }
    const TypeInfo& Info() const override { return TypeInfoOf<T>(); }
};

// Offers only a fixed name and the making, moving and destroying of whole values, with no way into
// their contents.
template <typename V>
class OpaqueTypeImpl final : public TypedValueType<V, ValueType> {
public:
    OpaqueTypeImpl() : TypedValueType<V, ValueType>(TypeKind::Opaque), name_(OpaqueTraits<V>::name) {}
    const std::string& Name() const override { return name_; }

private:
    std::string name_;
};

template <typename O>
class OptionalTypeImpl final : public TypedValueType<O, OptionalType> {
    using ElementType = typename O::value_type;

public:
    OptionalTypeImpl() : TypedValueType<O, OptionalType>(TypeKind::Optional) {}
    const std::string& Name() const override {
        // Built from the inside out: a vector of optional std::int32_t goes from "int" to "int?"
        // to "List<int?>".
        return name_.Get([] { return ValueTypeOf<ElementType>().Name() + "?"; });
    }
    const ValueType& Element() const override { return ValueTypeOf<ElementType>(); }
    // Null means empty. Otherwise the pointer leads into the optional itself and is valid only
    // while that value stays there.
    const void* Value(const void* optional) const override {
        const O& value = this->Of(optional);
        return value.has_value() ? static_cast<const void*>(&*value) : nullptr;
    }
    void* Emplace(void* optional) const override {
        O& value = this->Of(optional);
        // A value already present is kept, so a caller can fill it in place without losing the
        // parts it does not touch. An empty optional gets a default-made element, so the element
        // type needs a default constructor.
        if (!value.has_value()) {
            value.emplace();
        }
        return &*value;
    }
    void Reset(void* optional) const override { this->Of(optional).reset(); }

private:
    LazyName name_;
};

template <typename C>
class ListTypeImpl final : public TypedValueType<C, CollectionType> {
    using ElementType = typename C::value_type;

public:
    ListTypeImpl() : TypedValueType<C, CollectionType>(TypeKind::List) {}
    const std::string& Name() const override {
        return name_.Get([] { return "List<" + ValueTypeOf<ElementType>().Name() + ">"; });
    }
    const ValueType& Element() const override { return ValueTypeOf<ElementType>(); }
    std::size_t Size(const void* collection) const override { return this->Of(collection).size(); }
    void ForEach(const void* collection, FunctionRef<void(const void*)> visit) const override {
        for (const auto& element : this->Of(collection)) {
            // For bool, visit receives the address of a local copy that ends with each step; other
            // elements are visited where they are stored.
            if constexpr (std::is_same_v<ElementType, bool>) {
                const bool copy = element;  // std::vector<bool> has no addressable elements
                visit(&copy);
            } else {
                visit(&element);
            }
        }
    }
    // Appends, keeping order and duplicates, and leaves `element` moved-from. The vector may
    // reallocate, so element addresses obtained earlier may no longer be valid.
    void Insert(void* collection, void* element) const override {
        this->Of(collection).push_back(std::move(*static_cast<ElementType*>(element)));
    }
    void Clear(void* collection) const override { this->Of(collection).clear(); }

private:
    LazyName name_;
};

template <typename C>
class SetTypeImpl final : public TypedValueType<C, CollectionType> {
    using ElementType = typename C::value_type;

public:
    SetTypeImpl() : TypedValueType<C, CollectionType>(TypeKind::Set) {}
    const std::string& Name() const override {
        return name_.Get([] { return "Set<" + ValueTypeOf<ElementType>().Name() + ">"; });
    }
    const ValueType& Element() const override { return ValueTypeOf<ElementType>(); }
    std::size_t Size(const void* collection) const override { return this->Of(collection).size(); }
    void ForEach(const void* collection, FunctionRef<void(const void*)> visit) const override {
        // The order is the container's own: sorted for std::set, unspecified for
        // std::unordered_set.
        for (const auto& element : this->Of(collection)) {
            visit(&element);
        }
    }
    // The standard sets drop a duplicate without a sign: inserting 5 into {5, 7} leaves the size
    // at 2. A caller that must notice this can compare Size() before and after.
    void Insert(void* collection, void* element) const override {
        this->Of(collection).insert(std::move(*static_cast<ElementType*>(element)));
    }
    void Clear(void* collection) const override { this->Of(collection).clear(); }

private:
    LazyName name_;
};

template <typename M>
class MapTypeImpl final : public TypedValueType<M, MapType> {
    using KeyType = typename M::key_type;
    using MappedType = typename M::mapped_type;

public:
    MapTypeImpl() : TypedValueType<M, MapType>(TypeKind::Map) {}
    const std::string& Name() const override {
        return name_.Get([] {
            return "Map<" + ValueTypeOf<KeyType>().Name() + "," + ValueTypeOf<MappedType>().Name() + ">";
        });
    }
    const ValueType& Key() const override { return ValueTypeOf<KeyType>(); }
    const ValueType& Mapped() const override { return ValueTypeOf<MappedType>(); }
    std::size_t Size(const void* map) const override { return this->Of(map).size(); }
    void ForEach(const void* map, FunctionRef<void(const void*, const void*)> visit) const override {
        for (const auto& [key, value] : this->Of(map)) {
            visit(&key, &value);
        }
    }
    // An existing key gets the new value: assigning 2 to "a" in a map that holds "a" as 1 leaves
    // one entry with 2. The key and value passed in may be moved from, so the caller must not read
    // them afterwards.
    void Assign(void* map, void* key, void* value) const override {
        this->Of(map).insert_or_assign(std::move(*static_cast<KeyType*>(key)),
                                       std::move(*static_cast<MappedType*>(value)));
    }
    void Clear(void* map) const override { this->Of(map).clear(); }

private:
    LazyName name_;
};

template <typename P>
class PairTypeImpl final : public TypedValueType<P, PairType> {
    using FirstType = typename P::first_type;
    using SecondType = typename P::second_type;

public:
    PairTypeImpl() : TypedValueType<P, PairType>(TypeKind::Pair) {}
    const std::string& Name() const override {
        return name_.Get([] {
            return "Pair<" + ValueTypeOf<FirstType>().Name() + "," + ValueTypeOf<SecondType>().Name() + ">";
        });
    }
    const ValueType& First() const override { return ValueTypeOf<FirstType>(); }
    const ValueType& Second() const override { return ValueTypeOf<SecondType>(); }
    // Both parts live inside the pair, so these addresses are never null and a reader can fill
    // each part in place.
    const void* FirstOf(const void* pair) const override { return &this->Of(pair).first; }
    void* FirstOf(void* pair) const override { return &this->Of(pair).first; }
    const void* SecondOf(const void* pair) const override { return &this->Of(pair).second; }
    void* SecondOf(void* pair) const override { return &this->Of(pair).second; }

private:
    LazyName name_;
};

template <typename P>
class PointerTypeImpl final : public TypedValueType<P, PointerType> {
    using PointeeType = typename PointerTraits<P>::Pointee;

public:
    PointerTypeImpl() : TypedValueType<P, PointerType>(TypeKind::Pointer) {}
    // Carries no mark of the pointer, so a std::unique_ptr<Card> has the same name as Card; Kind()
    // tells them apart.
    const std::string& Name() const override { return Pointee().Name(); }
    const TypeInfo& Pointee() const override { return TypeInfoOf<PointeeType>(); }
    const void* Get(const void* pointer) const override { return this->Of(pointer).get(); }
    // The pointer must not be empty, because a polymorphic pointee is dereferenced to find its
    // real class; AnyValueOf tests for null first. Without virtual functions only the declared
    // class can be reported.
    TypeId DynamicType(const void* pointer) const override {
        if constexpr (std::is_polymorphic_v<PointeeType>) {
            return TypeId(typeid(*this->Of(pointer)));
        } else {
            return TypeIdOf<PointeeType>();
        }
    }
    // Takes ownership and releases the object held before. `object` must be the address of the
    // PointeeType part, which may differ from the start of a derived object; for this reason
    // TypeBuilder::MakeDerived converts a new object to the base before erasing its type.
    void Adopt(void* pointer, void* object) const override {
        this->Of(pointer).reset(static_cast<PointeeType*>(object));
    }
    void Reset(void* pointer) const override { this->Of(pointer).reset(); }
};

// The first matching branch wins, so the order is part of the rules: a type that is both opaque
// and described counts as opaque, and a container with a Describe of its own stays a container.
// The result is an empty tag that names the class, so choosing creates no descriptor.
template <typename V>
auto SelectValueType() {
    if constexpr (IsScalar<V>) {
        return std::type_identity<ScalarTypeImpl<V>>{};
    } else if constexpr (std::is_enum_v<V>) {
        // Asserted inside the branch so that an enumeration without a description gets this
        // message and not the general one at the end.
        static_assert(DescribedEnum<V>,
                      "an enumeration used as a member needs `void Describe(reflect::EnumBuilder<E>&)` "
                      "declared in its namespace");
        return std::type_identity<EnumTypeImpl<V>>{};
    } else if constexpr (IsOptional<V>::value) {
        return std::type_identity<OptionalTypeImpl<V>>{};
    } else if constexpr (IsVector<V>::value) {
        return std::type_identity<ListTypeImpl<V>>{};
    } else if constexpr (IsPair<V>::value) {
        return std::type_identity<PairTypeImpl<V>>{};
    } else if constexpr (PointerTraits<V>::value) {
        // Looks at the pointee, so a std::unique_ptr<int> is refused here although int alone is a
        // valid member.
        static_assert(DescribedClass<typename PointerTraits<V>::Pointee>,
                      "a pointer member must point to a registered class");
        return std::type_identity<PointerTypeImpl<V>>{};
    } else if constexpr (MapLike<V>) {
        static_assert(IsKeyType<typename V::key_type>,
                      "map keys must be text, 32/64-bit integers, enumerations or BigInteger");
        return std::type_identity<MapTypeImpl<V>>{};
    } else if constexpr (SetLike<V>) {
        return std::type_identity<SetTypeImpl<V>>{};
    } else if constexpr (OpaqueValue<V>) {
        return std::type_identity<OpaqueTypeImpl<V>>{};
    } else if constexpr (DescribedClass<V>) {
        return std::type_identity<ObjectTypeImpl<V>>{};
    } else {
        static_assert(
            AlwaysFalse<V>,
            "unsupported member type: use bool, (u)int32/64, float, double, std::string, BigInteger, "
            "a described enum or class, or optional/vector/set/map/pair/unique_ptr/shared_ptr of them");
        return std::type_identity<void>{};
    }
}

// True when V is described as a registered class (and not as one of the container kinds).
template <typename V>
constexpr bool IsObjectValue =
    std::is_same_v<decltype(SelectValueType<V>()), std::type_identity<ObjectTypeImpl<V>>>;

}  // namespace tobrins::platform::reflect::detail

namespace tobrins::platform::reflect {

template <typename V>
const ValueType& ValueTypeOf() {
    // A const or reference type would miss the exact matches in the type traits, so it is refused
    // before a descriptor is chosen.
    static_assert(!std::is_const_v<V> && !std::is_reference_v<V>, "member types are plain value types");
    using Impl = typename decltype(detail::SelectValueType<V>())::type;
    // Created on the first call, which the language makes thread-safe, so it can be used even
    // while other static objects are being initialised.
    static const Impl instance;
    return instance;
}

}  // namespace tobrins::platform::reflect
