/*
 * Provides small sample models and an asset provider for tests of config lookup. The provider maps
 * a model's type to the member that holds its assets and, separately, to a name. The samples cover
 * the combinations: assets with a name, assets without one, and a name without assets. PopulateMap
 * fills both maps, while the Describe functions register the members under their document keys.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "common/AssetReferenceDictionary.h"
#include "common/MappedNestedAssetObject.h"
#include "common/MultiAssetReferenceDictionary.h"
#include "config/AbTestGroup.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config::test_support {

// A small config model: two members with constructor defaults.
struct ShopSampleConfig {
    // Not zero, so a member that a document left alone can be told from one read as 0.
    std::int32_t Price = 7;
    std::string Title = "default";

    // As a template, the body is instantiated only once something uses it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopSampleConfig>& type) {
        type.Name("ShopSampleConfig")
            .Field("Price", &ShopSampleConfig::Price, "price")
            .Field("Title", &ShopSampleConfig::Title, "title");
    }
};

struct ZoneSampleConfig {
    std::int32_t Gates = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ZoneSampleConfig>& type) {
        type.Name("ZoneSampleConfig").Field("Gates", &ZoneSampleConfig::Gates, "gates");
    }
};

// Known to the provider by name only, without assets.
struct WheelSampleConfig {
    // Differs from zero for the same reason as the price of the shop sample.
    std::int32_t Sectors = 8;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WheelSampleConfig>& type) {
        type.Name("WheelSampleConfig").Field("Sectors", &WheelSampleConfig::Sectors, "sectors");
    }
};

// Has assets but no name.
struct NamelessSampleConfig {
    std::int32_t Value = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NamelessSampleConfig>& type) {
        type.Name("NamelessSampleConfig").Field("Value", &NamelessSampleConfig::Value, "value");
    }
};

// A nested provider as the mode configs have one: a config per group, a config per group and id.
class SampleConfigProvider final
    : public common::MappedNestedAssetObject<AbTestGroup, std::string, platform::assets::TextAsset> {
public:
    static constexpr std::string_view AssetTypeName = "SampleConfigProvider";

    // One asset per group.
    common::AssetReferenceDictionary<AbTestGroup, platform::assets::TextAsset> ShopTextAssets;
    // Two keys lead to an asset here: the group first, then the id within it.
    common::MultiAssetReferenceDictionary<AbTestGroup, std::string, platform::assets::TextAsset>
        ZoneTextAssets;
    common::AssetReferenceDictionary<AbTestGroup, platform::assets::TextAsset> NamelessTextAssets;

    // Stores the addresses of this object's own members, so the entries hold only while this
    // provider stays alive at the same place. Base-class pointers let the flat and the nested
    // dictionaries share one map.
    void PopulateMap() override {
        Map[typeid(ShopSampleConfig)] = &ShopTextAssets;
        Map[typeid(ZoneSampleConfig)] = &ZoneTextAssets;
        Map[typeid(NamelessSampleConfig)] = &NamelessTextAssets;
        // The two maps differ on purpose: the nameless sample is missing here, and the wheel
        // sample is missing above. Adding either entry would remove the case that sample stands
        // for.
        NameMapping[typeid(ShopSampleConfig)] = "shop";
        NameMapping[typeid(ZoneSampleConfig)] = "gatesOnLevels";
        NameMapping[typeid(WheelSampleConfig)] = "wheel";
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SampleConfigProvider>& type) {
        // A new asset member has to be added here and in PopulateMap, since neither list is
        // derived from the other.
        type.Name("SampleConfigProvider")
            .Base<common::AbstractMappedAssetObject>()
            .Field("ShopTextAssets", &SampleConfigProvider::ShopTextAssets)
            .Field("ZoneTextAssets", &SampleConfigProvider::ZoneTextAssets)
            .Field("NamelessTextAssets", &SampleConfigProvider::NamelessTextAssets);
    }
};

}  // namespace tobrins::config::test_support
