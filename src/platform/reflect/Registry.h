#pragma once

#include <memory>
#include <string_view>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/reflect/ReflectFwd.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/detail/TypeTraits.h"

namespace tobrins::platform::reflect {

// The one member registry of the process. A type is described by its Describe function and
// built the first time anything asks for it, so a type that is used cannot be missing: a
// type without Describe does not compile. Safe to use from static initialisers and threads.
//
//     const TypeInfo& info = Registry::Get<Card>();
//     AnyValue level = info.FindMember("Level")->GetAny(&card);
class Registry {
public:
    template <typename T>
    static const TypeInfo& Get() {
        return TypeInfoOf<T>();
    }

    template <typename E>
    static const EnumInfo& GetEnum() {
        return EnumInfoOf<E>();
    }

    // Lookups among the types built so far (every type that was used, and their bases).
    static const TypeInfo* Find(TypeId id);
    static const TypeInfo* FindByName(std::string_view name);
    static const EnumInfo* FindEnum(TypeId id);

    // Takes ownership of a freshly built description; used by TypeInfoOf and EnumInfoOf.
    static const TypeInfo& Keep(std::unique_ptr<TypeInfo> info);
    static const EnumInfo& Keep(std::unique_ptr<EnumInfo> info);
};

namespace detail {

template <typename T>
std::unique_ptr<TypeInfo> BuildTypeInfo() {
    static_assert(DescribedClass<T>, "the type needs a Describe(reflect::TypeBuilder<T>&) function");
    TypeBuilder<T> builder;
    if constexpr (HasStaticDescribe<T>) {
        T::Describe(builder);
    } else {
        Describe(builder);
    }
    return builder.Build();
}

template <typename E>
std::unique_ptr<EnumInfo> BuildEnumInfo() {
    static_assert(DescribedEnum<E>, "the enumeration needs a Describe(reflect::EnumBuilder<E>&) function");
    EnumBuilder<E> builder;
    Describe(builder);
    return builder.Build();
}

}  // namespace detail

template <typename T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo& info = Registry::Keep(detail::BuildTypeInfo<T>());
    return info;
}

template <typename E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo& info = Registry::Keep(detail::BuildEnumInfo<E>());
    return info;
}

}  // namespace tobrins::platform::reflect
