#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflect/ReflectFwd.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/detail/Members.h"
#include "platform/reflect/detail/ValueTypes.h"

namespace tobrins::platform::reflect {

// Declares the members of T, once, inside T's Describe function:
//
//     void Describe(reflect::TypeBuilder<Card>& type) {   // beside Card, in Card's namespace
//         type.Name("Card")
//             .Base<Item>()
//             .Field("Level", &Card::level, "lvl")
//             .Property("Name", &Card::GetName, &Card::SetName)
//             .Property("IsMaxed", &Card::IsMaxed);        // getter only: read-only
//     }
//
// (or as `static void Describe(reflect::TypeBuilder<Card>&)` inside Card). A Describe written in a
// header is declared `template <int = 0>`: the member templates it uses are then instantiated only
// where the registry builds the type, not in every file that includes the header (a header-defined
// Describe otherwise costs each includer its whole instantiation). A member of a class template needs
// no such marker: it is instantiated only where used already. Key(), ReadOnly(), With() and
// FormulaReadable() apply to the member declared last. Mistakes in a declaration (no name, two
// members with one name or key) throw std::logic_error the first time the type is used.
template <typename T>
class TypeBuilder {
public:
    TypeBuilder& Name(std::string name) {
        name_ = std::move(name);
        return *this;
    }

    // The text that names T in type-tagged documents; the name unless given.
    TypeBuilder& Tag(std::string tag) {
        tag_ = std::move(tag);
        return *this;
    }

    // A data member (of T or of a base of T), written under `key` when one is given.
    template <typename C, typename V>
    requires(!std::is_function_v<V>) TypeBuilder& Field(std::string name, V C::*member,
                                                        std::string key = {}) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or one of its bases");
        Add(std::make_unique<detail::FieldMember<T, C, V>>(std::move(name), MemberKind::Field, member));
        if (!key.empty()) {
            Key(std::move(key));
        }
        return *this;
    }

    // A data member listed among the properties (after every field).
    template <typename C, typename V>
    requires(!std::is_function_v<V>) TypeBuilder& Property(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or one of its bases");
        Add(std::make_unique<detail::FieldMember<T, C, V>>(std::move(name), MemberKind::Property, member));
        return *this;
    }

    // A read-only computed property: `getter` is called with a const T& (a const member
    // function works) and returns the value or a reference to it.
    template <typename G>
    requires(std::is_invocable_v<const G&, const T&> &&
             !std::is_member_object_pointer_v<G>) TypeBuilder& Property(std::string name, G getter) {
        Add(std::make_unique<detail::AccessorMember<T, G, std::nullptr_t>>(std::move(name), std::move(getter),
                                                                           nullptr));
        return *this;
    }

    // A computed property with a setter, called with (T&, value).
    template <typename G, typename S>
    requires(std::is_invocable_v<const G&, const T&>&&
                 std::is_invocable_v<const S&, T&, detail::GetterValue<G, T>&&>)
        TypeBuilder& Property(std::string name, G getter, S setter) {
        Add(std::make_unique<detail::AccessorMember<T, G, S>>(std::move(name), std::move(getter),
                                                              std::move(setter)));
        return *this;
    }

    // The JSON key of the last member.
    TypeBuilder& Key(std::string key) {
        Last().key_ = std::move(key);
        return *this;
    }

    // The last member is written but never replaced on reading; a list, set, map or object in
    // it is still filled in place.
    TypeBuilder& ReadOnly() {
        Last().readOnly_ = true;
        return *this;
    }

    // Formulas may read the last member.
    TypeBuilder& FormulaReadable() {
        Last().formulaReadable_ = true;
        return *this;
    }

    // Formulas may read every member of T, inherited ones included. Without this or
    // FormulaReadable() a member stays out of their reach.
    TypeBuilder& AllFormulaReadable() {
        formulaReadable_ = true;
        return *this;
    }

    // Attaches an attribute (a JSON converter, say) to the last member.
    template <typename A>
    TypeBuilder& With(A attribute) {
        Last().attributes_.Add(std::move(attribute));
        return *this;
    }

    // Attaches an attribute to the type itself.
    template <typename A>
    TypeBuilder& TypeAttribute(A attribute) {
        attributes_.Add(std::move(attribute));
        return *this;
    }

    // A base class whose members T has too; B must be registered itself.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base class");
        bases_.push_back(BaseType{
            &TypeInfoOf<B>(),
            [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); },
            [](const void* object) -> const void* {
                return static_cast<const B*>(static_cast<const T*>(object));
            },
        });
        return *this;
    }

    // A class that a type-tagged document may name where T is declared (behind a pointer).
    // Only listed classes are ever made from a document.
    template <typename D>
    TypeBuilder& Derived() {
        static_assert(std::is_base_of_v<T, D> && !std::is_same_v<D, T>, "not a derived class");
        static_assert(std::has_virtual_destructor_v<T>,
                      "a base with derived types needs a virtual destructor");
        derived_.push_back(MakeDerived<D>());
        return *this;
    }

    std::unique_ptr<TypeInfo> Build() {
        if (name_.empty()) {
            throw std::logic_error(std::string("a described type has no name: ") + typeid(T).name());
        }
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            derived_.insert(derived_.begin(), MakeDerived<T>());
        }
        TypeInfo::Declaration declaration{
            std::move(name_),    std::move(tag_),
            TypeIdOf<T>(),       &static_cast<const ObjectType&>(ValueTypeOf<T>()),
            std::move(members_), std::move(bases_),
            std::move(derived_), std::move(attributes_),
            formulaReadable_};
        return std::make_unique<TypeInfo>(std::move(declaration));
    }

private:
    template <typename D>
    static DerivedType MakeDerived() {
        static_assert(std::is_default_constructible_v<D> && !std::is_abstract_v<D>,
                      "a listed type must be default-constructible");
        return DerivedType(
            TypeIdOf<D>(), &TypeInfoOf<D>, []() -> void* { return static_cast<T*>(new D()); },
            [](void* base) -> void* { return static_cast<D*>(static_cast<T*>(base)); },
            [](const void* base) -> const void* {
                return static_cast<const D*>(static_cast<const T*>(base));
            });
    }

    void Add(std::unique_ptr<MemberInfo> member) { members_.push_back(std::move(member)); }

    MemberInfo& Last() {
        if (members_.empty()) {
            throw std::logic_error("Key/ReadOnly/With need a member declared before them");
        }
        return *members_.back();
    }

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<MemberInfo>> members_;
    std::vector<BaseType> bases_;
    std::vector<DerivedType> derived_;
    AttributeSet attributes_;
    bool formulaReadable_ = false;
};

}  // namespace tobrins::platform::reflect

#include "platform/reflect/Registry.h"
