/*
 * Defines a bundle asset whose storage and per-mode lookup come wholly from the base template; the
 * class adds just a type name and a description for reflection.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SpecificModeAssetBundle.h"
#include "field/view/EntityWorldViewProvider.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::state {

// The world views of field entities, one set per mode.
class EntityWorldViewBundle : public common::SpecificModeAssetBundle<field::view::EntityWorldViewProvider> {
public:
    static constexpr std::string_view AssetTypeName = "EntityWorldViewBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityWorldViewBundle>& type) {
        // The base has to be named here, because this bundle registers no fields of its own.
        type.Name("EntityWorldViewBundle")
            .Base<common::SpecificModeAssetBundle<field::view::EntityWorldViewProvider>>();
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::EntityWorldViewBundle)
