#pragma once

#include <map>
#include <string_view>

#include "common/EventLevelDataProvider.h"
#include "common/LevelDataProvider.h"
#include "config/GlobalConfigProvider.h"
#include "events/EventType.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// All providers of one balance version, read with the version pack. Only the members the asset
// layer and the level indexes need so far.
class FullVersionConfigProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "FullVersionConfigProvider";

    std::map<events::EventType, platform::assets::AssetDependency<common::EventLevelDataProvider>>
        EventsLevels;
    platform::assets::AssetDependency<config::GlobalConfigProvider> GlobalConfigProvider;
    platform::assets::AssetDependency<common::LevelDataProvider> LevelDataProvider;

    static void Describe(platform::reflect::TypeBuilder<FullVersionConfigProvider>& type) {
        type.Name("FullVersionConfigProvider")
            .Base<platform::assets::DataAsset>()
            .Field("EventsLevels", &FullVersionConfigProvider::EventsLevels)
            .Field("GlobalConfigProvider", &FullVersionConfigProvider::GlobalConfigProvider)
            .Field("LevelDataProvider", &FullVersionConfigProvider::LevelDataProvider);
    }
};

}  // namespace tobrins::config
