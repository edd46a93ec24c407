#pragma once

#include "platform/reflect/TypeId.h"

namespace tobrins::platform::reflect {

class TypeInfo;

// One entry of a base class's closed list of derived types: what a type-tagged document may
// name where that base is declared. Object pointers are erased pointers to the base class.
class DerivedType {
public:
    using InfoFunction = const TypeInfo& (*)();
    using CreateFunction = void* (*)();
    using CastFunction = void* (*)(void*);
    using ConstCastFunction = const void* (*)(const void*);

    DerivedType(TypeId id, InfoFunction info, CreateFunction create, CastFunction downcast,
                ConstCastFunction downcastConst)
        : id_(id), info_(info), create_(create), downcast_(downcast), downcastConst_(downcastConst) {}

    TypeId Id() const { return id_; }
    // Built on first use, so a base and its derived types may name each other.
    const TypeInfo& Info() const { return info_(); }

    // A new default object of the derived type, as an owning pointer to the base class.
    void* Create() const { return create_(); }
    // From a pointer to the base class to one the derived type's members accept.
    void* Downcast(void* base) const { return downcast_(base); }
    const void* Downcast(const void* base) const { return downcastConst_(base); }

private:
    TypeId id_;
    InfoFunction info_;
    CreateFunction create_;
    CastFunction downcast_;
    ConstCastFunction downcastConst_;
};

}  // namespace tobrins::platform::reflect
