#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field::view {

// The UI view templates of the field entities of one mode. Its contents are the presentation's; the
// asset layer only loads it as a mode variant and hands it out.
class EntityUIViewProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EntityUIViewProvider";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityUIViewProvider>& type) {
        type.Name("EntityUIViewProvider").Base<platform::assets::DataAsset>();
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::EntityUIViewProvider)
