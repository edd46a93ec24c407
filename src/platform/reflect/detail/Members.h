/*
 * Implements members over erased object pointers, either as storage inside the object or as a
 * getter with an optional setter. Both forms cast the pointer straight back to T, so a caller
 * holding a derived object must convert it to T first. A field hands out addresses into the
 * object, while an accessor provides its value during a call and sends changes back through the
 * setter.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/reflect/MemberInfo.h"
#include "platform/reflect/detail/AnyValueOf.h"
#include "platform/reflect/detail/ValueTypes.h"

namespace tobrins::platform::reflect::detail {

// A member with storage in the object: a data member of T or of one of T's bases.
template <typename T, typename C, typename V>
class FieldMember final : public MemberInfo {
public:
    FieldMember(std::string name, MemberKind kind, V C::*member)
        : MemberInfo(std::move(name), kind, ValueTypeOf<V>()), member_(member) {}

    const void* Address(const void* object) const override { return &Value(object); }
    // member_ may belong to a base C; applying it to a T* lets the compiler adjust the address.
    void* Address(void* object) const override { return &(static_cast<T*>(object)->*member_); }
    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        visit(&Value(object));
    }
    void Update(void* object, FunctionRef<void(void*)> change) const override { change(Address(object)); }
    AnyValue GetAny(const void* object) const override { return AnyValueOf(Value(object), nullptr); }

private:
    bool HasSetter() const override { return true; }
    const V& Value(const void* object) const { return static_cast<const T*>(object)->*member_; }

    V C::*member_;
};

// Keeps the reference a getter may return, because GetAny must tell a reference from a temporary
// value.
template <typename G, typename T>
using GetterResult = std::invoke_result_t<const G&, const T&>;
template <typename G, typename T>
using GetterValue = std::remove_cvref_t<GetterResult<G, T>>;

// A computed member: a getter, and a setter unless it is read-only (Setter = std::nullptr_t).
template <typename T, typename G, typename S>
class AccessorMember final : public MemberInfo {
    using V = GetterValue<G, T>;
    static constexpr bool kHasSetter = !std::is_same_v<S, std::nullptr_t>;

public:
    AccessorMember(std::string name, G getter, S setter)
        : MemberInfo(std::move(name), MemberKind::Property, ValueTypeOf<V>()),
          getter_(std::move(getter)),
          setter_(std::move(setter)) {}

    // Null tells the caller that there is no storage to point at and that Visit or Update is
    // needed.
    const void* Address(const void*) const override { return nullptr; }
    void* Address(void*) const override { return nullptr; }

    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        // decltype(auto) avoids copying when the getter returns a reference; a value returned by
        // copy lives here, so visit must not keep the pointer.
        decltype(auto) value = std::invoke(getter_, *static_cast<const T*>(object));
        visit(std::addressof(value));
    }

    void Update(void* object, FunctionRef<void(void*)> change) const override {
        if constexpr (kHasSetter) {
            T& target = *static_cast<T*>(object);
            // The change is made on a separate value: if the getter gives 3 and change makes it 4,
            // the setter receives 4. If change throws, the setter is not called.
            V value(std::invoke(getter_, std::as_const(target)));
            change(&value);
            std::invoke(setter_, target, std::move(value));
        } else {
            (void)object;
            (void)change;
            throw std::logic_error("the property " + Name() + " has no setter");
        }
    }

    AnyValue GetAny(const void* object) const override {
        decltype(auto) value = std::invoke(getter_, *static_cast<const T*>(object));
        if constexpr (std::is_reference_v<GetterResult<G, T>> || HeldByCopy<V>) {
            return AnyValueOf(value, nullptr);
        } else {
            // A composite result refers to its value by pointer, so a temporary moves to the heap
            // and the result shares its ownership.
            auto owned = std::make_shared<const V>(std::move(value));
            return AnyValueOf(*owned, owned);
        }
    }

private:
    bool HasSetter() const override { return kHasSetter; }

    G getter_;
    S setter_;
};

}  // namespace tobrins::platform::reflect::detail
