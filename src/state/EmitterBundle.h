#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/GameModeBundle.h"
#include "platform/reflect/TypeBuilder.h"
#include "ui/common/EmitterSettings.h"

namespace tobrins::state {

// The reward emitters: one set for the main game, one for every event.
class EmitterBundle : public common::GameModeBundle<ui::common::EmitterSettings> {
public:
    static constexpr std::string_view AssetTypeName = "EmitterBundle";

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EmitterBundle>& type) {
        type.Name("EmitterBundle").Base<common::GameModeBundle<ui::common::EmitterSettings>>();
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::EmitterBundle)
