/*
 * Holds two texts of a product and registers them with the reflection builder, which gets a field
 * name, a member pointer and a lower-case name for each.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::shop {

// A product's descriptive texts; the game shows neither.
struct IAPDescription {
    std::string Title;
    std::string Description;

    // Memberwise: both texts must match exactly.
    friend bool operator==(const IAPDescription&, const IAPDescription&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IAPDescription>& type) {
        type.Name("IAPDescription")
            .Field("Title", &IAPDescription::Title, "title")
            .Field("Description", &IAPDescription::Description, "description");
    }
};

}  // namespace tobrins::shop

TOBRINS_REFLECT_EXTERN(tobrins::shop::IAPDescription)
