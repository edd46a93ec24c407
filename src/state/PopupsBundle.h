#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/GameModeBundle.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/popup/PopupProvider.h"

namespace tobrins::state {

// The popup templates: one set for the main game, one for every event.
class PopupsBundle : public common::GameModeBundle<ui::popup::PopupProvider> {
public:
    static constexpr std::string_view AssetTypeName = "PopupsBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupsBundle>& type) {
        type.Name("PopupsBundle").Base<common::GameModeBundle<ui::popup::PopupProvider>>();
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::PopupsBundle)
