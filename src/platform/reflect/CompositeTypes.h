#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/reflect/FunctionRef.h"
#include "platform/reflect/TypeId.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::platform::reflect {

class TypeInfo;
class EnumInfo;

// The interfaces of the kinds that have parts. Every pointer argument points to a value of
// the descriptor's own type; element pointers handed to visitors live only during the call.

class ObjectType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const TypeInfo& Info() const = 0;
};

class EnumType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const EnumInfo& Info() const = 0;
    virtual std::int64_t Get(const void* value) const = 0;
    virtual void Set(void* value, std::int64_t number) const = 0;
};

class OptionalType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const ValueType& Element() const = 0;
    // The contained value, or nullptr when empty.
    virtual const void* Value(const void* optional) const = 0;
    // The contained value, default-constructed first when empty.
    virtual void* Emplace(void* optional) const = 0;
    virtual void Reset(void* optional) const = 0;
};

// Lists (kind List) and sets (kind Set). Elements go in by moving a boxed value, because some
// containers (std::vector<bool>, sets) cannot hand out a writable element address.
class CollectionType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const ValueType& Element() const = 0;
    virtual std::size_t Size(const void* collection) const = 0;
    virtual void ForEach(const void* collection, FunctionRef<void(const void*)> visit) const = 0;
    // Appends to a list; inserts into a set (an equal element already there is kept).
    virtual void Insert(void* collection, void* element) const = 0;
    virtual void Clear(void* collection) const = 0;
};

class MapType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const ValueType& Key() const = 0;
    virtual const ValueType& Mapped() const = 0;
    virtual std::size_t Size(const void* map) const = 0;
    virtual void ForEach(const void* map,
                         FunctionRef<void(const void* key, const void* value)> visit) const = 0;
    // Adds the entry or replaces the value of an existing key (moving both in).
    virtual void Assign(void* map, void* key, void* value) const = 0;
    virtual void Clear(void* map) const = 0;
};

class PairType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const ValueType& First() const = 0;
    virtual const ValueType& Second() const = 0;
    virtual const void* FirstOf(const void* pair) const = 0;
    virtual void* FirstOf(void* pair) const = 0;
    virtual const void* SecondOf(const void* pair) const = 0;
    virtual void* SecondOf(void* pair) const = 0;
};

// An owning pointer to a registered class: the declared class is Pointee(); the object may be
// of any class in Pointee()'s list of derived types.
class PointerType : public ValueType {
public:
    using ValueType::ValueType;
    virtual const TypeInfo& Pointee() const = 0;
    // The object as a pointer to the declared class, or nullptr.
    virtual const void* Get(const void* pointer) const = 0;
    // The object's dynamic type; only called when Get() is not null.
    virtual TypeId DynamicType(const void* pointer) const = 0;
    // Takes ownership of an object made by DerivedType::Create() of Pointee()'s list.
    virtual void Adopt(void* pointer, void* object) const = 0;
    virtual void Reset(void* pointer) const = 0;
};

}  // namespace tobrins::platform::reflect
