#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "ads/BannerConfig.h"
#include "ads/CampaignsConfig.h"
#include "ads/OfferwallConfig.h"
#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/AdventureZoneConfigsNew.h"
#include "common/EventType.h"
#include "common/MappedAssetObject.h"
#include "config/AbTestGroup.h"
#include "config/CardDropChances.h"
#include "config/ConesConfig.h"
#include "config/CoolnessConfig.h"
#include "config/DailyTaskCollectionConfig.h"
#include "config/DailyTasksConfig.h"
#include "config/EventGlobalConfig.h"
#include "config/EventJettonsConfig.h"
#include "config/EventRatingScoresConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/IconsConfig.h"
#include "config/ItemsAndMagicConfig.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/MagicLevelsConfig.h"
#include "config/MysteryBarrelCampaignConfigs.h"
#include "config/OldCoolnessConfig.h"
#include "config/ParametersConfigMerge.h"
#include "config/PiggyBankConfig.h"
#include "config/RareItemsConfig.h"
#include "config/VudovoravConfig.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/ShopPromotionsConfig.h"

namespace tobrins::state {

// Per event type, the event-wide config asset of one balance version.
using EventGlobalConfigsDictionary =
    std::map<common::EventType, platform::assets::AssetReference<config::EventGlobalConfig>>;

// The text assets of one config by AB-test group, for a config that ships in group variants.
using AbTestTextAssetMap =
    std::map<config::AbTestGroup, platform::assets::AssetReference<platform::assets::TextAsset>>;

// The mode-independent configs of one balance version: one text asset per config type (Map), the
// per-group assets of the configs that have group variants (ABTestTextAssetMaps), and the event-wide
// config asset of each event type. The indexes are built when the asset is loaded; they point into
// this object's own fields.
class GlobalConfigProvider : public common::MappedAssetObject<std::type_index, platform::assets::TextAsset> {
public:
    static constexpr std::string_view AssetTypeName = "GlobalConfigProvider";

    using TextReference = platform::assets::AssetReference<platform::assets::TextAsset>;

    // Config type to the name AB tests list it under.
    std::map<std::type_index, std::string> NameMapping;

    TextReference RareItemsConfigTextAsset;
    TextReference LegendaryItemsConfig;
    TextReference ItemsUnlockConfig;
    TextReference MagicLevelsConfig;
    TextReference ItemsAndMagicConfig;
    TextReference EventRewardsSwapConfig;
    EventGlobalConfigsDictionary EventGlobalConfigAssets;
    TextReference EventCardDropChances;
    TextReference OldCoolnessConfig;
    TextReference CoolnessConfig;
    TextReference ParametersConfigTextAssets;
    TextReference ShopPromotionsConfig;
    TextReference EventRatingScoresConfig;
    AbTestTextAssetMap ConesConfig;
    TextReference OfferwallConfig;
    TextReference BannerConfig;
    TextReference MysteryBarrelFromCampaignOverrideConfigs;
    TextReference CampaignsConfig;
    TextReference VudovoravConfig;
    AbTestTextAssetMap PiggyBankConfigsMap;
    TextReference AdventureRewardsConfig;
    TextReference AdventureRewardsConfigNew;
    TextReference AdventurePremiumPassesConfig;
    TextReference AdventurePremiumPassesConfigNew;
    TextReference AdventureZoneConfigs;
    TextReference AdventureZoneConfigsNew;
    TextReference AdventureBonusRewardsConfig;
    TextReference DailyTasksConfig;
    TextReference DailyTaskCollectionConfig;
    TextReference IconsConfig;
    TextReference EventJettonsConfig;

    GlobalConfigProvider() = default;

    // Config type to its per-group assets.
    const std::map<std::type_index, const AbTestTextAssetMap*>& ABTestTextAssetMaps() const {
        return abTestTextAssetMaps_;
    }

    // The event type has a reference with a key.
    bool HasEventGlobalConfig(common::EventType eventType) const {
        const auto found = EventGlobalConfigAssets.find(eventType);
        return found != EventGlobalConfigAssets.end() && found->second.HasKey();
    }

    void PopulateMap() override {
        Map.clear();
        Map.emplace(typeid(config::RareItemsConfig), RareItemsConfigTextAsset);
        Map.emplace(typeid(config::ParametersConfigMerge), ParametersConfigTextAssets);
        Map.emplace(typeid(config::CardDropChances), EventCardDropChances);
        Map.emplace(typeid(config::MysteryBarrelCampaignConfigs), MysteryBarrelFromCampaignOverrideConfigs);
        Map.emplace(typeid(config::LegendaryItemsConfig), LegendaryItemsConfig);
        Map.emplace(typeid(config::ItemsUnlockConfig), ItemsUnlockConfig);
        Map.emplace(typeid(config::MagicLevelsConfig), MagicLevelsConfig);
        Map.emplace(typeid(config::ItemsAndMagicConfig), ItemsAndMagicConfig);
        Map.emplace(typeid(config::EventRewardsSwapConfig), EventRewardsSwapConfig);
        Map.emplace(typeid(config::OldCoolnessConfig), OldCoolnessConfig);
        Map.emplace(typeid(config::CoolnessConfig), CoolnessConfig);
        Map.emplace(typeid(promotions::ShopPromotionsConfig), ShopPromotionsConfig);
        Map.emplace(typeid(config::EventRatingScoresConfig), EventRatingScoresConfig);
        Map.emplace(typeid(ads::OfferwallConfig), OfferwallConfig);
        Map.emplace(typeid(ads::BannerConfig), BannerConfig);
        Map.emplace(typeid(ads::CampaignsConfig), CampaignsConfig);
        Map.emplace(typeid(config::VudovoravConfig), VudovoravConfig);
        Map.emplace(typeid(adventure::AdventureRewardsConfig), AdventureRewardsConfig);
        Map.emplace(typeid(adventure::AdventureRewardsConfigNew), AdventureRewardsConfigNew);
        Map.emplace(typeid(adventure::AdventurePremiumPassesConfig), AdventurePremiumPassesConfig);
        Map.emplace(typeid(adventure::AdventurePremiumPassesConfigNew), AdventurePremiumPassesConfigNew);
        Map.emplace(typeid(adventure::AdventureZoneConfigs), AdventureZoneConfigs);
        Map.emplace(typeid(adventure::AdventureZoneConfigsNew), AdventureZoneConfigsNew);
        Map.emplace(typeid(adventure::AdventureBonusRewardsConfig), AdventureBonusRewardsConfig);
        Map.emplace(typeid(config::DailyTasksConfig), DailyTasksConfig);
        Map.emplace(typeid(config::DailyTaskCollectionConfig), DailyTaskCollectionConfig);
        Map.emplace(typeid(config::IconsConfig), IconsConfig);
        Map.emplace(typeid(config::EventJettonsConfig), EventJettonsConfig);

        abTestTextAssetMaps_.clear();
        abTestTextAssetMaps_.emplace(typeid(config::PiggyBankConfig), &PiggyBankConfigsMap);
        abTestTextAssetMaps_.emplace(typeid(config::ConesConfig), &ConesConfig);

        NameMapping.clear();
        NameMapping.emplace(typeid(config::ConesConfig), "Cones");
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalConfigProvider>& type) {
        type.Name("GlobalConfigProvider")
            .Base<common::AbstractMappedAssetObject>()
            .Field("RareItemsConfigTextAsset", &GlobalConfigProvider::RareItemsConfigTextAsset)
            .Field("LegendaryItemsConfig", &GlobalConfigProvider::LegendaryItemsConfig)
            .Field("ItemsUnlockConfig", &GlobalConfigProvider::ItemsUnlockConfig)
            .Field("MagicLevelsConfig", &GlobalConfigProvider::MagicLevelsConfig)
            .Field("ItemsAndMagicConfig", &GlobalConfigProvider::ItemsAndMagicConfig)
            .Field("EventRewardsSwapConfig", &GlobalConfigProvider::EventRewardsSwapConfig)
            .Field("EventGlobalConfigAssets", &GlobalConfigProvider::EventGlobalConfigAssets)
            .Field("EventCardDropChances", &GlobalConfigProvider::EventCardDropChances)
            .Field("OldCoolnessConfig", &GlobalConfigProvider::OldCoolnessConfig)
            .Field("CoolnessConfig", &GlobalConfigProvider::CoolnessConfig)
            .Field("ParametersConfigTextAssets", &GlobalConfigProvider::ParametersConfigTextAssets)
            .Field("ShopPromotionsConfig", &GlobalConfigProvider::ShopPromotionsConfig)
            .Field("EventRatingScoresConfig", &GlobalConfigProvider::EventRatingScoresConfig)
            .Field("ConesConfig", &GlobalConfigProvider::ConesConfig)
            .Field("OfferwallConfig", &GlobalConfigProvider::OfferwallConfig)
            .Field("BannerConfig", &GlobalConfigProvider::BannerConfig)
            .Field("MysteryBarrelFromCampaignOverrideConfigs",
                   &GlobalConfigProvider::MysteryBarrelFromCampaignOverrideConfigs)
            .Field("CampaignsConfig", &GlobalConfigProvider::CampaignsConfig)
            .Field("VudovoravConfig", &GlobalConfigProvider::VudovoravConfig)
            .Field("PiggyBankConfigsMap", &GlobalConfigProvider::PiggyBankConfigsMap)
            .Field("AdventureRewardsConfig", &GlobalConfigProvider::AdventureRewardsConfig)
            .Field("AdventureRewardsConfigNew", &GlobalConfigProvider::AdventureRewardsConfigNew)
            .Field("AdventurePremiumPassesConfig", &GlobalConfigProvider::AdventurePremiumPassesConfig)
            .Field("AdventurePremiumPassesConfigNew", &GlobalConfigProvider::AdventurePremiumPassesConfigNew)
            .Field("AdventureZoneConfigs", &GlobalConfigProvider::AdventureZoneConfigs)
            .Field("AdventureZoneConfigsNew", &GlobalConfigProvider::AdventureZoneConfigsNew)
            .Field("AdventureBonusRewardsConfig", &GlobalConfigProvider::AdventureBonusRewardsConfig)
            .Field("DailyTasksConfig", &GlobalConfigProvider::DailyTasksConfig)
            .Field("DailyTaskCollectionConfig", &GlobalConfigProvider::DailyTaskCollectionConfig)
            .Field("IconsConfig", &GlobalConfigProvider::IconsConfig)
            .Field("EventJettonsConfig", &GlobalConfigProvider::EventJettonsConfig);
    }

private:
    std::map<std::type_index, const AbTestTextAssetMap*> abTestTextAssetMaps_;
};

}  // namespace tobrins::state

TOBRINS_REFLECT_EXTERN(tobrins::state::GlobalConfigProvider)
