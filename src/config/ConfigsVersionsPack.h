#pragma once

#include <string>
#include <string_view>

#include "config/FullVersionConfigProvider.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The index of the balance configs: per balance version (such as "1.4"), all its providers, kept
// in the document's order.
class ConfigsVersionsPack : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "ConfigsVersionsPack";

    platform::json::OrderedMap<std::string, platform::assets::AssetDependency<FullVersionConfigProvider>>
        VersionConfigs;
    // The newest version key; chosen by the balance-version rules of the configs.
    std::string Latest;

    static void Describe(platform::reflect::TypeBuilder<ConfigsVersionsPack>& type) {
        type.Name("ConfigsVersionsPack")
            .Base<platform::assets::DataAsset>()
            .Field("VersionConfigs", &ConfigsVersionsPack::VersionConfigs);
    }
};

}  // namespace tobrins::config
