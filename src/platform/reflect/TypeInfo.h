#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reflect/AttributeSet.h"
#include "platform/reflect/DerivedType.h"
#include "platform/reflect/MemberInfo.h"
#include "platform/reflect/TypeId.h"

namespace tobrins::platform::reflect {

class ObjectType;

// Lets the member tables be searched with a string_view without building a string.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A direct base class: its description and how to reach it from a pointer to the derived type.
struct BaseType {
    const TypeInfo* info = nullptr;
    void* (*upcast)(void*) = nullptr;
    const void* (*upcastConst)(const void*) = nullptr;
};

// The registered description of one class: its members (including those of its bases),
// its bases, and the closed list of derived types that may stand where it is declared.
class TypeInfo {
public:
    struct Declaration {
        std::string name;
        std::string tag;
        TypeId id;
        const ObjectType* type = nullptr;
        std::vector<std::unique_ptr<MemberInfo>> members;
        std::vector<BaseType> bases;
        std::vector<DerivedType> derived;
        AttributeSet attributes;
        // Every member, inherited ones included, is readable by formulas.
        bool formulaReadable = false;
    };

    // Throws std::logic_error when two members share a name or a JSON key.
    explicit TypeInfo(Declaration declaration);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name_; }
    // The text a type-tagged document uses for this class ("$type"); the name unless declared.
    const std::string& Tag() const { return tag_; }
    TypeId Id() const { return id_; }
    const ObjectType& Type() const { return *type_; }
    const AttributeSet& Attributes() const { return attributes_; }

    // Every member: fields before properties, within each base-class members first.
    // A member redeclared under the same name hides the base's one.
    const std::vector<const MemberInfo*>& Members() const { return members_; }
    const MemberInfo* FindMember(std::string_view name) const;
    // By JSON key: an exact match, failing that one that ignores ASCII letter case.
    const MemberInfo* FindMemberByKey(std::string_view key) const;

    const std::vector<BaseType>& Bases() const { return bases_; }

    // The closed list of classes a type-tagged document may name for this declared class;
    // the class itself is in it when it can be made (not abstract, default-constructible).
    const std::vector<DerivedType>& DerivedTypes() const { return derived_; }
    const DerivedType* FindDerived(std::string_view tag) const;
    const DerivedType* FindDerived(TypeId id) const;

private:
    std::string name_;
    std::string tag_;
    TypeId id_;
    const ObjectType* type_;
    std::vector<std::unique_ptr<MemberInfo>> storage_;
    std::vector<const MemberInfo*> members_;
    using MemberTable =
        std::unordered_map<std::string, const MemberInfo*, TransparentStringHash, std::equal_to<>>;
    MemberTable byName_;
    MemberTable byKey_;
    MemberTable byLowerKey_;
    std::vector<BaseType> bases_;
    std::vector<DerivedType> derived_;
    AttributeSet attributes_;
};

}  // namespace tobrins::platform::reflect
