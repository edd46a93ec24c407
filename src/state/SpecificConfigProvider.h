/*
 * Holds the text assets for a mode's balance configs in one dictionary per config type and turns
 * those fields into two lookups keyed by type: Map leads from a config type to its dictionary,
 * NameMapping to the name its AB tests use. Describe lists the fields for reflection, and
 * PopulateMap then walks the filled fields, writing through Index. Map stores addresses of the
 * fields, not copies, so its entries hold only while the provider stays alive at the same place. A
 * new config type needs its field, its Index call with a name of its own, and its line in
 * Describe; the compiler does not notice when one of the last two is left out.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "balance/CoinRewardsFromRockFillConfig.h"
#include "balance/DamageAndHealthConfig.h"
#include "balance/DamageAndHealthModifierConfig.h"
#include "balance/RewardFromRockFillConfig.h"
#include "common/AssetReferenceDictionary.h"
#include "common/MappedNestedAssetObject.h"
#include "common/MultiAssetReferenceDictionary.h"
#include "config/AbTestGroup.h"
#include "config/BuyWorkerConfig.h"
#include "config/CardDropChances.h"
#include "config/CardsConfig.h"
#include "config/CardsUpgradeCostsConfig.h"
#include "config/CardsUpgradeRewardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/FreeChestConfig.h"
#include "config/GiftConfig.h"
#include "config/JettonsShopConfig.h"
#include "config/MiniGameConfig.h"
#include "config/MysteryBarrelConfigs.h"
#include "config/NotificationsConfig.h"
#include "config/ParametersConfigMerge.h"
#include "config/RateUsAndIdfaWeightConfig.h"
#include "config/RateUsConfig.h"
#include "config/ShaftBonusLevelMagicDustFormulasConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ShaftsConfig.h"
#include "config/ShopConfig.h"
#include "config/UIUnlockConfigs.h"
#include "config/WheelConfig.h"
#include "field/ShaftActivationChestRewardsConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "field/ZonesConfig.h"
#include "meta/DailyRewardsConfig.h"
#include "meta/GetAbsentResourceConfig.h"
#include "meta/PortalRewardConfig.h"
#include "meta/StorageMiniGameConfig.h"
#include "meta/SurpriseConfig.h"
#include "platform/assets/TextAsset.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/MegaPromotionsConfig.h"
#include "promotions/PromotionChainContentConfig.h"
#include "promotions/PromotionDelayedRewardsContentConfig.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsMultyContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"
#include "promotions/RubyPromotionContentConfig.h"
#include "promotions/RubyPromotionRewardValuesConfig.h"

namespace tobrins::state {

// The config assets of one game mode's balance (the main game of a balance version, or one
// rotation of a live event): per config type, its text assets by AB-test group and, for the
// zone, shaft-bonus and shaft-automation configs, by complexity name as well. The maps are
// rebuilt from the authored fields whenever the asset is loaded.
class SpecificConfigProvider
    : public common::MappedNestedAssetObject<config::AbTestGroup, std::string, platform::assets::TextAsset> {
public:
    // Describe passes the same text to type.Name as a separate literal, so a rename has to change
    // both places.
    static constexpr std::string_view AssetTypeName = "SpecificConfigProvider";

    // One text asset per AB-test group.
    using GroupAssets = common::AssetReferenceDictionary<config::AbTestGroup, platform::assets::TextAsset>;
    // Per AB-test group, one text asset per complexity name.
    using GroupAndComplexityAssets =
        common::MultiAssetReferenceDictionary<config::AbTestGroup, std::string, platform::assets::TextAsset>;

    // The dictionaries are held by value and are the storage that Map points into. None of them
    // knows its config type: that link is made only by the Index call in PopulateMap, so a field
    // without such a call is never found by type.
    GroupAssets CardsConfigTextAssets;
    GroupAssets CardsUpgradeCostsConfigTextAssets;
    GroupAssets CardsUpgradeRewardsConfigTextAssets;
    GroupAssets ShopConfigTextAssets;
    GroupAssets ChestsConfigTextAssets;
    // Choosing an asset here takes two keys, first the AB-test group and then the complexity name.
    // Index still accepts it like the single-key fields, because both dictionary kinds bind to the
    // same Provider reference, so whoever reads Map has to supply the complexity name for this
    // type.
    GroupAndComplexityAssets ZoneConfigTextAssets;
    GroupAssets MiniGameConfigTextAssets;
    GroupAssets ShaftsConfigTextAssets;
    GroupAndComplexityAssets ShaftBonusLevelsConfigTextAssets;
    GroupAndComplexityAssets ShaftAutomateRequirementsConfigTextAssets;
    GroupAssets MysteryBarrelConfigTextAssets;
    GroupAssets ShaftActivationChestRewardsTextAssets;
    GroupAssets PortalRewardTextAssets;
    // The field and its AB-test name say "obstacle" while the config type says "rock": it is
    // looked up as balance::RewardFromRockFillConfig, under the name "rewardFromObstacleFill".
    GroupAssets RewardFromObstacleFillConfigTextAssets;
    GroupAssets CoinRewardsFromRockConfigTextAssets;
    // Indexed under config::ParametersConfigMerge and not config::ParametersConfig, so a lookup in
    // Map has to ask for the merge type to find these assets.
    GroupAssets SpecificParametersConfigTextAssets;
    GroupAssets BuyWorkerConfigTextAssets;
    GroupAssets DamageAndHealthConfigTextAssets;
    // Kept apart from DamageAndHealthConfigTextAssets by config type: this one is indexed as
    // DamageAndHealthModifierConfig and has its own AB-test name, so its group can be chosen
    // separately from that of the main damage and health config.
    GroupAssets DamageAndHealthCampaignsConfigTextAssets;
    GroupAssets PromotionsParametersTextAssets;
    // The field has the same name as the config type it carries. Inside the class the plain name
    // means this dictionary, so PopulateMap must write the type with its namespace,
    // promotions::MegaPromotionsConfig. The same holds for the other fields named exactly like
    // their type, such as SurpriseConfig and RateUsAndIdfaWeightConfig.
    GroupAssets MegaPromotionsConfig;
    GroupAssets PromotionsContentTextAssets;
    GroupAssets PromotionChainContentConfig;
    GroupAssets PromotionDelayedRewardsContentConfig;
    GroupAssets RubyPromotionContentConfig;
    GroupAssets RubyPromotionRewardValuesConfig;
    GroupAssets PromotionsMultyContentTextAssets;
    GroupAssets DailyRewardsCollectionTextAssets;
    GroupAssets MegaPromotionsBonusRewardsConfig;
    GroupAssets GetAbsentResourceConfigTextAssets;
    GroupAssets RateUsConfigTextAssets;
    GroupAssets FreeChestConfigTextAssets;
    GroupAssets StorageMiniGameConfigTextAssets;
    GroupAssets UIUnlockConfigsTextAssets;
    GroupAssets RateUsAndIdfaWeightConfig;
    GroupAssets ShaftBonusLevelMagicDustFormulasConfig;
    GroupAssets PromotionsSegmentationConfig;
    GroupAssets SurpriseConfig;
    GroupAssets GiftsConfig;
    GroupAssets MiniGameCardDropChances;
    GroupAssets NotificationsConfigTextAssets;
    GroupAssets JettonsShopConfigTextAsset;
    // May be left out: a mode without wheel assets keeps the wheel config it holds.
    GroupAssets WheelConfigTextAssets;

    // Constructing a provider indexes nothing. The config types can be looked up only after
    // PopulateMap has run on this object.
    SpecificConfigProvider() = default;

    // Whether the mode's wheel config is loaded from this provider.
    bool HasWheelAssets() const { return !WheelConfigTextAssets.empty(); }

    // Map: every config type with assets (42, and the wheel config when the provider names its
    // assets); NameMapping: those and the wheel config in any case (43), the name the AB tests
    // choose its group by.
    // (Inline, as the whole provider: the asset layer, which reads it, sits below this library.)
    void PopulateMap() override {
        // Index only adds or replaces entries, so both maps are emptied first. Without this, a
        // provider that had wheel assets on one run and none on the next would keep its old
        // WheelConfig entry in Map, and the wheel would still look loadable.
        Map.clear();
        NameMapping.clear();
        // From here to the wheel there is no check for an empty dictionary: a field with no assets
        // still gets its Map entry, pointing to an empty dictionary. Finding one of these types in
        // Map therefore does not prove that an asset exists for it. The order of the calls does
        // not matter, as each one writes under a different type.
        Index<config::CardsConfig>(CardsConfigTextAssets, "cardsCharacteristics");
        Index<config::CardsUpgradeCostsConfig>(CardsUpgradeCostsConfigTextAssets, "cardsUpgradeCosts");
        Index<config::CardsUpgradeRewardsConfig>(CardsUpgradeRewardsConfigTextAssets, "cardsUpgradeRewards");
        Index<config::ShopConfig>(ShopConfigTextAssets, "shop");
        Index<config::ChestsConfig>(ChestsConfigTextAssets, "chests");
        // The name is a key shared with the AB tests and need not resemble the type. A test that
        // names "gatesOnLevels" chooses the group for ZonesConfig, and the complexity name then
        // picks one asset within that group. Changing the string to match the type would break
        // that link without a compile error.
        Index<field::ZonesConfig>(ZoneConfigTextAssets, "gatesOnLevels");
        Index<config::MiniGameConfig>(MiniGameConfigTextAssets, "miniGame");
        Index<config::ShaftsConfig>(ShaftsConfigTextAssets, "shafts");
        Index<config::ShaftBonusLevelsConfig>(ShaftBonusLevelsConfigTextAssets, "shaftBonusLevels");
        Index<field::ShaftAutomateRequirementsConfig>(ShaftAutomateRequirementsConfigTextAssets,
                                                      "shaftAutomateRequirements");
        Index<config::MysteryBarrelConfigs>(MysteryBarrelConfigTextAssets, "mysteryBarrel");
        Index<field::ShaftActivationChestRewardsConfig>(ShaftActivationChestRewardsTextAssets,
                                                        "shaftActivationChestRewards");
        Index<meta::PortalRewardConfig>(PortalRewardTextAssets, "portalReward");
        Index<balance::RewardFromRockFillConfig>(RewardFromObstacleFillConfigTextAssets,
                                                 "rewardFromObstacleFill");
        Index<balance::CoinRewardsFromRockFillConfig>(CoinRewardsFromRockConfigTextAssets,
                                                      "coinRewardsFromRockFill");
        // The type is the merge config, and the name says "override" for the same reason the field
        // says "specific": neither matches a plain ParametersConfig key.
        Index<config::ParametersConfigMerge>(SpecificParametersConfigTextAssets, "overrideParameters");
        Index<config::BuyWorkerConfig>(BuyWorkerConfigTextAssets, "buyWorker");
        Index<balance::DamageAndHealthConfig>(DamageAndHealthConfigTextAssets, "damageAndHealth");
        // "damageAndHealthOverride" must stay different from "damageAndHealth" one call above, or
        // a test meant for one of the two configs would match both.
        Index<balance::DamageAndHealthModifierConfig>(DamageAndHealthCampaignsConfigTextAssets,
                                                      "damageAndHealthOverride");
        Index<promotions::PromotionsParametersConfig>(PromotionsParametersTextAssets, "promotionsParams");
        Index<promotions::MegaPromotionsConfig>(MegaPromotionsConfig, "megaPromotionsParams");
        Index<promotions::PromotionsContentConfig>(PromotionsContentTextAssets, "promotionsContent");
        Index<promotions::PromotionChainContentConfig>(PromotionChainContentConfig, "promotionChainContent");
        Index<promotions::PromotionDelayedRewardsContentConfig>(PromotionDelayedRewardsContentConfig,
                                                                "promotionDelayedRewardsContent");
        Index<promotions::RubyPromotionContentConfig>(RubyPromotionContentConfig, "rubyPromotionRewards");
        Index<promotions::RubyPromotionRewardValuesConfig>(RubyPromotionRewardValuesConfig,
                                                           "rubyPromotionRewardValues");
        Index<promotions::PromotionsMultyContentConfig>(PromotionsMultyContentTextAssets,
                                                        "promotionMultiContent");
        Index<meta::DailyRewardsCollectionConfig>(DailyRewardsCollectionTextAssets, "dailyRewards");
        Index<promotions::MegaPromotionsBonusRewardsConfig>(MegaPromotionsBonusRewardsConfig,
                                                            "megaPromotionsBonusRewards");
        Index<meta::GetAbsentResourceConfig>(GetAbsentResourceConfigTextAssets, "getAbsentResource");
        Index<config::RateUsConfig>(RateUsConfigTextAssets, "rateUs");
        Index<config::FreeChestConfig>(FreeChestConfigTextAssets, "freeChest");
        Index<meta::StorageMiniGameConfig>(StorageMiniGameConfigTextAssets, "storageMiniGame");
        Index<config::UIUnlockConfigs>(UIUnlockConfigsTextAssets, "uiUnlockConfigs");
        Index<config::RateUsAndIdfaWeightConfig>(RateUsAndIdfaWeightConfig, "rateUsAndIdfaWeight");
        Index<config::ShaftBonusLevelMagicDustFormulasConfig>(ShaftBonusLevelMagicDustFormulasConfig,
                                                              "shaftsBonusLevelsMagicDust");
        Index<promotions::PromotionsSegmentationConfig>(PromotionsSegmentationConfig,
                                                        "promotionsSegmentation");
        Index<meta::SurpriseConfig>(SurpriseConfig, "surprise");
        // The type here is the plural config::GiftConfigs, declared through GiftConfig.h, while
        // the field is called GiftsConfig; the three spellings are easy to mix up.
        Index<config::GiftConfigs>(GiftsConfig, "gift");
        Index<config::CardDropChances>(MiniGameCardDropChances, "miniGameCardDropChances");
        Index<config::NotificationsConfig>(NotificationsConfigTextAssets, "notifications");
        Index<config::JettonsShopConfig>(JettonsShopConfigTextAsset, "jettonsShop");
        // The one place where an empty dictionary changes the result. With at least one wheel
        // entry, both maps end with 43 types. With none, Map ends with 42 and NameMapping still
        // with 43, so code that goes through Map does not meet the wheel at all and the mode's
        // present wheel config is left alone.
        if (HasWheelAssets()) {
            Index<config::WheelConfig>(WheelConfigTextAssets, "wheel");
        } else {
            // Written directly because Index would also put the empty dictionary into Map. The
            // name has to be the same "wheel" as in the branch above, so that AB tests find the
            // config whether or not this provider carries assets for it.
            NameMapping[typeid(config::WheelConfig)] = "wheel";
        }
    }

    // The unused template parameter makes this a template, so the body is compiled only where a
    // description is really built and not in every source file that includes the header.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SpecificConfigProvider>& type) {
        using P = SpecificConfigProvider;
        // Each line gives a name as text and the member as a pointer. Renaming a member breaks the
        // pointer at compile time, but the text beside it has to be changed by hand. Map and
        // NameMapping are not listed here, since they are worked out from these fields.
        type.Name("SpecificConfigProvider")
            .Base<common::MappedNestedAssetObject<config::AbTestGroup, std::string,
                                                  platform::assets::TextAsset>>()
            .Field("CardsConfigTextAssets", &P::CardsConfigTextAssets)
            .Field("CardsUpgradeCostsConfigTextAssets", &P::CardsUpgradeCostsConfigTextAssets)
            .Field("CardsUpgradeRewardsConfigTextAssets", &P::CardsUpgradeRewardsConfigTextAssets)
            .Field("ShopConfigTextAssets", &P::ShopConfigTextAssets)
            .Field("ChestsConfigTextAssets", &P::ChestsConfigTextAssets)
            .Field("ZoneConfigTextAssets", &P::ZoneConfigTextAssets)
            .Field("MiniGameConfigTextAssets", &P::MiniGameConfigTextAssets)
            .Field("ShaftsConfigTextAssets", &P::ShaftsConfigTextAssets)
            .Field("ShaftBonusLevelsConfigTextAssets", &P::ShaftBonusLevelsConfigTextAssets)
            .Field("ShaftAutomateRequirementsConfigTextAssets", &P::ShaftAutomateRequirementsConfigTextAssets)
            .Field("MysteryBarrelConfigTextAssets", &P::MysteryBarrelConfigTextAssets)
            .Field("ShaftActivationChestRewardsTextAssets", &P::ShaftActivationChestRewardsTextAssets)
            .Field("PortalRewardTextAssets", &P::PortalRewardTextAssets)
            .Field("RewardFromObstacleFillConfigTextAssets", &P::RewardFromObstacleFillConfigTextAssets)
            .Field("CoinRewardsFromRockConfigTextAssets", &P::CoinRewardsFromRockConfigTextAssets)
            .Field("SpecificParametersConfigTextAssets", &P::SpecificParametersConfigTextAssets)
            .Field("BuyWorkerConfigTextAssets", &P::BuyWorkerConfigTextAssets)
            .Field("DamageAndHealthConfigTextAssets", &P::DamageAndHealthConfigTextAssets)
            .Field("DamageAndHealthCampaignsConfigTextAssets", &P::DamageAndHealthCampaignsConfigTextAssets)
            .Field("PromotionsParametersTextAssets", &P::PromotionsParametersTextAssets)
            .Field("MegaPromotionsConfig", &P::MegaPromotionsConfig)
            .Field("PromotionsContentTextAssets", &P::PromotionsContentTextAssets)
            .Field("PromotionChainContentConfig", &P::PromotionChainContentConfig)
            .Field("PromotionDelayedRewardsContentConfig", &P::PromotionDelayedRewardsContentConfig)
            .Field("RubyPromotionContentConfig", &P::RubyPromotionContentConfig)
            .Field("RubyPromotionRewardValuesConfig", &P::RubyPromotionRewardValuesConfig)
            .Field("PromotionsMultyContentTextAssets", &P::PromotionsMultyContentTextAssets)
            .Field("DailyRewardsCollectionTextAssets", &P::DailyRewardsCollectionTextAssets)
            .Field("MegaPromotionsBonusRewardsConfig", &P::MegaPromotionsBonusRewardsConfig)
            .Field("GetAbsentResourceConfigTextAssets", &P::GetAbsentResourceConfigTextAssets)
            .Field("RateUsConfigTextAssets", &P::RateUsConfigTextAssets)
            .Field("FreeChestConfigTextAssets", &P::FreeChestConfigTextAssets)
            .Field("StorageMiniGameConfigTextAssets", &P::StorageMiniGameConfigTextAssets)
            .Field("UIUnlockConfigsTextAssets", &P::UIUnlockConfigsTextAssets)
            .Field("RateUsAndIdfaWeightConfig", &P::RateUsAndIdfaWeightConfig)
            .Field("ShaftBonusLevelMagicDustFormulasConfig", &P::ShaftBonusLevelMagicDustFormulasConfig)
            .Field("PromotionsSegmentationConfig", &P::PromotionsSegmentationConfig)
            .Field("SurpriseConfig", &P::SurpriseConfig)
            .Field("GiftsConfig", &P::GiftsConfig)
            .Field("MiniGameCardDropChances", &P::MiniGameCardDropChances)
            .Field("NotificationsConfigTextAssets", &P::NotificationsConfigTextAssets)
            .Field("JettonsShopConfigTextAsset", &P::JettonsShopConfigTextAsset)
            .Field("WheelConfigTextAssets", &P::WheelConfigTextAssets);
    }

private:
    // Writes both maps for one config type, so that a type with assets always has a name too. T
    // must be given explicitly, as no argument reveals it, and must be a complete class for
    // typeid, which is why the config headers are included above.
    template <typename T>
    void Index(const Provider& assets, std::string name) {
        // Keeps the address of the argument, so only a member of this object may be passed; a
        // temporary dictionary would leave a dangling pointer once the call ends. Indexing the
        // same type twice would silently replace the first dictionary, and its name in the next
        // line.
        Map[typeid(T)] = &assets;
        NameMapping[typeid(T)] = std::move(name);
    }
};

}  // namespace tobrins::state

// Goes together with TOBRINS_REFLECT_INSTANTIATE, which builds a type's description once for the
// program. It stands outside the namespace and takes the fully qualified name.
TOBRINS_REFLECT_EXTERN(tobrins::state::SpecificConfigProvider)
