#pragma once

#include <string>

#include "platform/reflect/Box.h"
#include "platform/reflect/TypeId.h"
#include "platform/reflect/TypeKind.h"

namespace tobrins::platform::reflect {

// The run-time descriptor of one C++ value type that can be a member: its kind, identity and
// name, and how to make, move and destroy a value of it behind a void pointer. Each kind that
// has parts adds an interface of its own (CompositeTypes.h); readers switch on Kind() and cast.
// One descriptor exists per type, for the life of the process.
class ValueType {
public:
    ValueType(TypeKind kind, TypeId id) : kind_(kind), id_(id) {}
    virtual ~ValueType() = default;
    ValueType(const ValueType&) = delete;
    ValueType& operator=(const ValueType&) = delete;

    TypeKind Kind() const { return kind_; }
    TypeId Id() const { return id_; }

    // "int", "string", "List<Card>", "Map<string,long>", or the registered name of a class or enum.
    virtual const std::string& Name() const = 0;

    // A default-constructed value.
    virtual Box New() const = 0;

    // target = std::move(source); both point to values of this type.
    virtual void MoveAssign(void* target, void* source) const = 0;

private:
    friend class Box;
    virtual void Destroy(void* value) const = 0;

    TypeKind kind_;
    TypeId id_;
};

}  // namespace tobrins::platform::reflect
