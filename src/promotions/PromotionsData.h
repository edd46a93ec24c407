#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/ActivePromotionData.h"
#include "promotions/ActiveSpecialPromotionData.h"
#include "promotions/AutoPromoData.h"
#include "promotions/ClosedPromotionData.h"
#include "promotions/IPromotionParametersConfigProvider.h"
#include "promotions/MegaPromotionsRewardsData.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionParametersConfig.h"
#include "promotions/PromotionsEventData.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The promotions' saved state of the mode ("promo.json" in the mode directory), shared by the standard,
// special and mega promotions and the trigger sources. Maps keep the order in which ids were added.
class PromotionsData final : public userdata::SavedRecord {
public:
    class ReadOnly;

    using ActiveMap = platform::json::OrderedMap<std::string, ActivePromotionData>;
    using ActiveSpecialMap = platform::json::OrderedMap<std::string, ActiveSpecialPromotionData>;
    using ClosedMap = platform::json::OrderedMap<std::string, ClosedPromotionData>;

    // Standard and subscription promotions, parents and variants.
    ActiveMap AllActiveStandardPromotions;
    ClosedMap AllClosedStandardPromotions;
    ActiveSpecialMap ActiveSpecialPromotions;
    ClosedMap ClosedSpecialPromotions;
    ActiveMap ActiveMegaPromotions;
    // The bonus reward slots of each running mega promotion.
    platform::json::OrderedMap<std::string, MegaPromotionsRewardsData> ActiveMegaPromotionsRewardData;
    ClosedMap ClosedMegaPromotions;
    // Mega promotion id -> Unix seconds at which its popup was last closed.
    platform::json::OrderedMap<std::string, std::int64_t> MegaPromotionLastClose;
    // Never activated again; only grows.
    std::set<std::string> BlockedPromotions;
    bool NoNeedToCheckCampaignsConditionForNoAds = false;
    std::set<std::string> PromotionsViwedByPlayer;
    promotions::PromotionsEventData PromotionsEventData;
    promotions::AutoPromoData AutoPromoData;
    // Parents activated only to carry a variant, whose popup is not shown for that activation. Kept for
    // the run only.
    std::set<std::string> RequestNotShowingOnActivate;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::PromotionsData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const PromotionsData& left, const PromotionsData& right) {
        return left.AllActiveStandardPromotions == right.AllActiveStandardPromotions &&
               left.AllClosedStandardPromotions == right.AllClosedStandardPromotions &&
               left.ActiveSpecialPromotions == right.ActiveSpecialPromotions &&
               left.ClosedSpecialPromotions == right.ClosedSpecialPromotions &&
               left.ActiveMegaPromotions == right.ActiveMegaPromotions &&
               left.ActiveMegaPromotionsRewardData == right.ActiveMegaPromotionsRewardData &&
               left.ClosedMegaPromotions == right.ClosedMegaPromotions &&
               left.MegaPromotionLastClose == right.MegaPromotionLastClose &&
               left.BlockedPromotions == right.BlockedPromotions &&
               left.NoNeedToCheckCampaignsConditionForNoAds ==
                   right.NoNeedToCheckCampaignsConditionForNoAds &&
               left.PromotionsViwedByPlayer == right.PromotionsViwedByPlayer &&
               left.PromotionsEventData == right.PromotionsEventData &&
               left.AutoPromoData == right.AutoPromoData &&
               left.RequestNotShowingOnActivate == right.RequestNotShowingOnActivate;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionsData>& type) {
        using P = PromotionsData;
        type.Name("PromotionsData")
            .Field("AllActiveStandardPromotions", &P::AllActiveStandardPromotions, "ActivePromotions")
            .Field("AllClosedStandardPromotions", &P::AllClosedStandardPromotions, "ClosedPromotions")
            .Field("ActiveSpecialPromotions", &P::ActiveSpecialPromotions)
            .Field("ClosedSpecialPromotions", &P::ClosedSpecialPromotions)
            .Field("ActiveMegaPromotions", &P::ActiveMegaPromotions)
            .Field("ActiveMegaPromotionsRewardData", &P::ActiveMegaPromotionsRewardData)
            .Field("ClosedMegaPromotions", &P::ClosedMegaPromotions)
            .Field("MegaPromotionLastClose", &P::MegaPromotionLastClose)
            .Field("BlockedPromotions", &P::BlockedPromotions)
            .Field("NoNeedToCheckCampaignsConditionForNoAds", &P::NoNeedToCheckCampaignsConditionForNoAds)
            .Field("PromotionsViwedByPlayer", &P::PromotionsViwedByPlayer)
            .Field("PromotionsEventData", &P::PromotionsEventData)
            .Field("AutoPromoData", &P::AutoPromoData);
    }
};

class PromotionsData::ReadOnly : public userdata::UserDataReadOnly<PromotionsData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const ActiveMap& AllActiveStandardPromotions() const { return Data().AllActiveStandardPromotions; }
    const ClosedMap& AllClosedStandardPromotions() const { return Data().AllClosedStandardPromotions; }
    const ActiveSpecialMap& ActiveSpecialPromotions() const { return Data().ActiveSpecialPromotions; }
    const ClosedMap& ClosedSpecialPromotions() const { return Data().ClosedSpecialPromotions; }
    const ActiveMap& ActiveMegaPromotions() const { return Data().ActiveMegaPromotions; }
    const platform::json::OrderedMap<std::string, MegaPromotionsRewardsData>& ActiveMegaPromotionsRewardData()
        const {
        return Data().ActiveMegaPromotionsRewardData;
    }
    const ClosedMap& ClosedMegaPromotions() const { return Data().ClosedMegaPromotions; }
    const platform::json::OrderedMap<std::string, std::int64_t>& MegaPromotionLastClose() const {
        return Data().MegaPromotionLastClose;
    }
    const std::set<std::string>& BlockedPromotions() const { return Data().BlockedPromotions; }
    bool NoNeedToCheckCampaignsConditionForNoAds() const {
        return Data().NoNeedToCheckCampaignsConditionForNoAds;
    }
    const std::set<std::string>& PromotionsViwedByPlayer() const { return Data().PromotionsViwedByPlayer; }
    const std::set<std::string>& RequestNotShowingOnActivate() const {
        return Data().RequestNotShowingOnActivate;
    }
    const promotions::PromotionsEventData& PromotionsEventData() const { return Data().PromotionsEventData; }
    const promotions::AutoPromoData& AutoPromoData() const { return Data().AutoPromoData; }

    static bool IsVariant(const PromotionParametersConfig& config) { return config.IsVariant(); }

    // The active special promotions as plain active entries, in a new map.
    ActiveMap ActiveSpecialPromotionsAsBase() const;

    // New maps of the active (closed) standard entries whose id has a standard config that is not a
    // variant (parents) or is one (variants); an id without a config is in neither.
    ActiveMap GetActiveStandardPromotionsParents(const IPromotionParametersConfigProvider& configs) const;
    ActiveMap GetActiveStandardPromotionsVariants(const IPromotionParametersConfigProvider& configs) const;
    ClosedMap GetClosedStandardPromotionsParents(const IPromotionParametersConfigProvider& configs) const;
    ClosedMap GetClosedStandardPromotionsVariants(const IPromotionParametersConfigProvider& configs) const;

    // False for an active id, and for a closed one sold for real money; such an offer is not made again.
    bool PromotionNotInUserData(const std::string& id, PriceType priceType) const;
    // Neither active nor closed.
    bool MegaPromotionNotInUserData(const std::string& id) const;
    bool SpecialPromotionNotInUserData(const std::string& id) const;

    // Whether the auto-promotion limit is reached: an auto-promotion was already counted on the level (in
    // the main game) or on the zone of the level (in an event). Always true for another promotion.
    bool AutoPromoLimitsPassed(const PromotionParametersConfig& config, std::int32_t currentLevel,
                               std::int32_t currentZone) const;
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionsData>;
