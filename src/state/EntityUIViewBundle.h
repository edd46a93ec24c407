#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/GameModeBundle.h"
#include "field/view/EntityUIViewProvider.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::state {

// The UI views of field entities: one set for the main game, one for every event.
class EntityUIViewBundle : public common::GameModeBundle<field::view::EntityUIViewProvider> {
public:
    static constexpr std::string_view AssetTypeName = "EntityUIViewBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityUIViewBundle>& type) {
        type.Name("EntityUIViewBundle").Base<common::GameModeBundle<field::view::EntityUIViewProvider>>();
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::EntityUIViewBundle)
