#pragma once

#include "platform/reflect/ExternType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "config/AbTestGroup.h"
#include "config/ConfigUtility.h"
#include "config/EventCrownRewards.h"
#include "config/EventCrownRewardsRealRating.h"
#include "config/EventKeyRewards.h"
#include "config/EventRatingConfig.h"
#include "config/EventVariantConfig.h"
#include "config/EventVariantsConfig.h"
#include "platform/assets/AssetDependency.h"
#include "platform/assets/DataAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The event-wide config asset of one event type and balance version: the pictures of the event's
// loading screen and background and, per rotation of the event, the rating and reward configs of
// each difficulty and the difficulty variants by magic points. The text assets come with the
// asset; the configs are parsed from them when first read.
// (The members the asset layer reads are inline: it sits below this library.)
class EventGlobalConfig : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EventGlobalConfig";

    using TextDependency = platform::assets::AssetDependency<platform::assets::TextAsset>;
    using TextAssetPointer = std::shared_ptr<platform::assets::TextAsset>;

    // The configs of one difficulty of one rotation. The parsed configs are kept once read, the
    // key rewards per AB-test group.
    class EventDificultyConfigs {
    public:
        const TextAssetPointer& RatingConfigTextAsset() const { return ratingConfigAsset_.Get(); }
        const platform::json::OrderedMap<AbTestGroup, TextDependency>& KeyRewardsConfigs() const {
            return keyRewardsConfigAsset_;
        }
        const TextAssetPointer& CrownRewardsConfigTextAsset() const { return crownRewardsConfigAsset_.Get(); }
        const TextAssetPointer& CrownRewardsConfigRealRatingTextAsset() const {
            return crownRewardsRealRatingConfigAsset_.Get();
        }
        std::string RatingConfigText() const { return GetText(RatingConfigTextAsset()); }
        std::string CrownRewardsConfigText() const { return GetText(CrownRewardsConfigTextAsset()); }
        std::string CrownRewardsRealRatingConfigText() const {
            return GetText(CrownRewardsConfigRealRatingTextAsset());
        }

        // The group's key-rewards asset and true; without one, the asset of the first group listed
        // (none when no group is), with an error log, and false.
        bool TryGetRewardsConfigTextAsset(AbTestGroup group, TextAssetPointer& asset) const;
        bool TryGetKeyRewardsConfigText(AbTestGroup group, std::string& text) const;

        // Parsed from their texts on first read; none for an empty or unreadable text (logged).
        std::shared_ptr<const config::EventRatingConfig> EventRatingConfig() const;
        std::shared_ptr<const config::EventCrownRewards> EventCrownRewards() const;
        std::shared_ptr<const config::EventCrownRewardsRealRating> EventCrownRewardsRealRating() const;

        // The key rewards of the group, parsed on the group's first read; `found` as
        // TryGetRewardsConfigTextAsset answered for the group then.
        bool TryGetEventKeyRewards(AbTestGroup group,
                                   std::shared_ptr<const config::EventKeyRewards>& rewards) const;

        // [rating, the group's key rewards, crowns, real-rating crowns] and true; empty and false
        // when the group has no key-rewards asset of its own.
        bool TryGetAssets(AbTestGroup group, std::vector<TextAssetPointer>& assets) const;

        // Replaces the four assets; what was parsed before stays.
        void UpdateAssetsValues(TextDependency ratingConfigAsset,
                                platform::json::OrderedMap<AbTestGroup, TextDependency> keyRewardsConfigAsset,
                                TextDependency crownRewardsConfigAsset,
                                TextDependency crownRewardsRealRatingConfigAsset);

        template <int = 0>
        static void Describe(platform::reflect::TypeBuilder<EventDificultyConfigs>& type) {
            using C = EventDificultyConfigs;
            type.Name("EventDificultyConfigs")
                .Field("RatingConfigAsset", &C::ratingConfigAsset_, "_ratingConfigAsset")
                .Field("KeyRewardsConfigAsset", &C::keyRewardsConfigAsset_, "_keyRewardsConfigAsset")
                .Field("CrownRewardsConfigAsset", &C::crownRewardsConfigAsset_, "_crownRewardsConfigAsset")
                .Field("CrownRewardsRealRatingConfigAsset", &C::crownRewardsRealRatingConfigAsset_,
                       "_crownRewardsRealRatingConfigAsset");
        }

    private:
        struct KeyRewardsEntry {
            std::shared_ptr<const config::EventKeyRewards> rewards;
            bool found = false;
        };

        TextDependency ratingConfigAsset_;
        platform::json::OrderedMap<AbTestGroup, TextDependency> keyRewardsConfigAsset_;
        TextDependency crownRewardsConfigAsset_;
        TextDependency crownRewardsRealRatingConfigAsset_;

        mutable std::optional<std::shared_ptr<const config::EventRatingConfig>> eventRatingConfig_;
        mutable std::map<AbTestGroup, KeyRewardsEntry> eventKeyRewards_;
        mutable std::optional<std::shared_ptr<const config::EventCrownRewards>> eventCrownRewards_;
        mutable std::optional<std::shared_ptr<const config::EventCrownRewardsRealRating>>
            eventCrownRewardsRealRating_;
    };

    using DifficultyMap = platform::json::OrderedMap<std::string, EventDificultyConfigs>;
    using RotationMap = platform::json::OrderedMap<std::string, DifficultyMap>;

    platform::assets::AssetDependency<platform::assets::Sprite> LoadingScreen;
    platform::assets::AssetDependency<platform::assets::Sprite> EventBackgroundImage;
    // Config type to the name AB tests list it under.
    std::map<std::type_index, std::string> NameMapping{{typeid(config::EventKeyRewards), "eventKeyRewards"}};

    EventGlobalConfig() = default;

    const RotationMap& EventRotationsDificultiesConfigs() const { return eventRotationsDificultiesConfigs_; }
    // In the asset's order.
    std::vector<std::string> AllRotations() const;

    // None, with an error log, for a rotation or a difficulty the asset does not have.
    const EventDificultyConfigs* GetEventDifficultyConfigs(const std::string& rotationID,
                                                           const std::string& dificultyID) const;

    // The difficulty variant of the rotation for the player's magic points, read afresh from the
    // rotation's variants text. A rotation without a variants asset throws std::out_of_range; a
    // text that gives no variants config is logged and gives none.
    std::optional<EventVariantConfig> GetEventComplexityVariant(
        const std::string& rotationID, const platform::numeric::BigInteger& magicPoints) const;

    // Every text asset of every difficulty of every rotation for the group (rotation order, then
    // difficulty order, four per difficulty); false when some difficulty has no key-rewards asset
    // for the group, which then adds nothing.
    bool TryGetAllTextAssets(AbTestGroup group, std::vector<TextAssetPointer>& assets) const;

    // The asset's text; empty without an asset.
    static std::string GetText(const TextAssetPointer& asset) {
        return asset == nullptr ? std::string() : asset->Text;
    }
    // The config read from the text by the config reading rules; none for an empty text.
    template <typename T>
    static std::shared_ptr<T> GetObject(std::string_view json) {
        return ConfigUtility::Parse<T>(json);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventGlobalConfig>& type) {
        using C = EventGlobalConfig;
        type.Name("EventGlobalConfig")
            .Base<platform::assets::DataAsset>()
            .Field("LoadingScreen", &C::LoadingScreen)
            .Field("EventBackgroundImage", &C::EventBackgroundImage)
            .Field("EventRotationsDificultiesConfigs", &C::eventRotationsDificultiesConfigs_,
                   "_eventRotationsDificultiesConfigs")
            .Field("DifficultyConfigsAssets", &C::difficultyConfigsAssets_, "_difficultyConfigsAssets");
    }

private:
    RotationMap eventRotationsDificultiesConfigs_;
    platform::json::OrderedMap<std::string, TextDependency> difficultyConfigsAssets_;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::EventGlobalConfig::EventDificultyConfigs)
TOBRINS_REFLECT_EXTERN(tobrins::config::EventGlobalConfig)
