#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string_view>

#include "common/EventLevelDataProvider.h"
#include "common/EventType.h"
#include "config/LevelDataProvider.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "state/EventRotationProvider.h"
#include "state/GlobalConfigProvider.h"
#include "state/SpecificConfigProvider.h"

namespace tobrins::state {

// All providers of one balance version, read with the version pack: per event type the rotation
// variants of the event's configs and its levels, the main game's mode configs, the
// mode-independent configs and the main game's levels.
class FullVersionConfigProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "FullVersionConfigProvider";

    std::map<common::EventType, platform::assets::AssetDependency<EventRotationProvider>> EventsConfigs;
    std::map<common::EventType, platform::assets::AssetDependency<common::EventLevelDataProvider>>
        EventsLevels;
    platform::assets::AssetDependency<SpecificConfigProvider> MainGameConfigs;
    platform::assets::AssetDependency<state::GlobalConfigProvider> GlobalConfigProvider;
    platform::assets::AssetDependency<config::LevelDataProvider> LevelDataProvider;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FullVersionConfigProvider>& type) {
        type.Name("FullVersionConfigProvider")
            .Base<platform::assets::DataAsset>()
            .Field("EventsConfigs", &FullVersionConfigProvider::EventsConfigs)
            .Field("EventsLevels", &FullVersionConfigProvider::EventsLevels)
            .Field("MainGameConfigs", &FullVersionConfigProvider::MainGameConfigs)
            .Field("GlobalConfigProvider", &FullVersionConfigProvider::GlobalConfigProvider)
            .Field("LevelDataProvider", &FullVersionConfigProvider::LevelDataProvider);
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::FullVersionConfigProvider)
