/*
 * A data asset that refers to level text files rather than holding their contents: a list for each
 * AB-test group, plus two separate adventure level references. The type is described for
 * reflection together with its base, so the asset's members are known by name.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string_view>

#include "common/AssetReferenceArray.h"
#include "config/AbTestGroup.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The authored main-game levels of one balance version: per AB-test group the level files in
// level order, and the adventure level.
class LevelDataProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "LevelDataProvider";

    // A group may have no entry. Look it up with find, since operator[] would add an empty list
    // for it.
    std::map<AbTestGroup, common::AssetReferenceArray<platform::assets::TextAsset>> Map;
    platform::assets::AssetReference<platform::assets::TextAsset> AdventureLevel;
    platform::assets::AssetReference<platform::assets::TextAsset> AdventureLevelNew;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LevelDataProvider>& type) {
        // These fields are given without a separate key text, unlike those of the JSON configs, so
        // the name text is the only one to keep stable.
        type.Name("LevelDataProvider")
            .Base<platform::assets::DataAsset>()
            .Field("Map", &LevelDataProvider::Map)
            .Field("AdventureLevel", &LevelDataProvider::AdventureLevel)
            .Field("AdventureLevelNew", &LevelDataProvider::AdventureLevelNew);
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::LevelDataProvider)
