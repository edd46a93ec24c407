#pragma once

#include "platform/reflect/ExternType.h"

#include "config/EventConfigProvider.h"
#include "platform/assets/AssetDependency.h"
#include "platform/reflect/TypeBuilder.h"
#include "state/SpecificConfigProvider.h"

namespace tobrins::state {

// The providers of one rotation variant of a live event: its mode configs and its event-only
// configs. Both are read together with the rotation's provider.
struct RotationConfigs {
    platform::assets::AssetDependency<state::SpecificConfigProvider> SpecificConfigProvider;
    platform::assets::AssetDependency<config::EventConfigProvider> EventConfigProvider;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RotationConfigs>& type) {
        type.Name("RotationConfigs")
            .Field("SpecificConfigProvider", &RotationConfigs::SpecificConfigProvider)
            .Field("EventConfigProvider", &RotationConfigs::EventConfigProvider);
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::RotationConfigs)
