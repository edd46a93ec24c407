#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/Version.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/log/Logger.h"
#include "platform/reflect/TypeBuilder.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalAppConfigsProvider.h"

namespace tobrins::state {

// The index of the balance configs: per balance version (such as "1.4"), all its providers, kept
// in the document's order.
class ConfigsVersionsPack : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "ConfigsVersionsPack";

    platform::json::OrderedMap<std::string, platform::assets::AssetDependency<FullVersionConfigProvider>>
        VersionConfigs;
    // Not read by the game: the application configs come from the provider of the main asset pack.
    platform::assets::AssetReference<state::GlobalAppConfigsProvider> GlobalAppConfigsProvider;
    // The newest version key, set when the pack is loaded; empty when no key is a version.
    std::string Latest;

    // The loader calls it once the document is read.
    void OnAssetLoaded() { UpdateLatest(); }

    // Latest = the key of the greatest version among the keys of VersionConfigs, each read as two
    // to four dot-separated numbers; a part left out counts lower than any present one ("2.0" is
    // below "2.0.0"), and of equal versions the first key wins. Keys that are no version are
    // logged and passed over.
    // (Inline: the asset layer, which reads the pack, sits below this library.)
    void UpdateLatest() {
        Latest.clear();
        std::optional<common::Version> best;
        for (const auto& [key, provider] : VersionConfigs) {
            const std::optional<common::Version> version = common::Version::TryParse(key);
            if (!version) {
                platform::log::Logger::Error("Not correct format for balance version \"{}\".", key);
                continue;
            }
            if (!best || *version > *best) {
                best = version;
                Latest = key;
            }
        }
        platform::log::Logger::Log("Latest Version of Balance is {}.", Latest);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConfigsVersionsPack>& type) {
        type.Name("ConfigsVersionsPack")
            .Base<platform::assets::DataAsset>()
            .Field("VersionConfigs", &ConfigsVersionsPack::VersionConfigs)
            .Field("GlobalAppConfigsProvider", &ConfigsVersionsPack::GlobalAppConfigsProvider);
    }
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::ConfigsVersionsPack)
