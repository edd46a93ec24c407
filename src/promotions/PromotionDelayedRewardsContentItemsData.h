/*
 * Holds what one pack needs from activation to payout: its unlock requirement, its store ids, its
 * state and the rewards already worked out. PromotionDelayedRewardsController fills it in
 * BuildPacks and later moves ContentState towards Claimed. Describe lists the same fields for the
 * reflection layer.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "promotions/DelayedRewardsPromotionContentRequirementType.h"
#include "promotions/DelayedRewardsPromotionContentState.h"
#include "promotions/PriceType.h"
#include "promotions/PromotionContentData.h"

namespace tobrins::promotions {

// One saved pack of the running delayed-rewards promotion, its rewards evaluated (and chests
// rolled) when the promotion started.
struct PromotionDelayedRewardsContentItemsData {
    promotions::DelayedRewardsPromotionContentRequirementType RequirementType =
        promotions::DelayedRewardsPromotionContentRequirementType::Days;
    // A 1-based day or level number. A value of 1 is met on the day of purchase, a value of 3 two
    // local days later.
    std::int32_t RequirementValue = 0;
    promotions::PriceType PriceType = promotions::PriceType::Real;
    std::string AndroidId;
    std::string IOSId;
    std::string BonusText;
    DelayedRewardsPromotionContentState ContentState = DelayedRewardsPromotionContentState::Locked;
    std::vector<PromotionContentData> Items;
    // The player has seen the pack since it unlocked.
    bool HasBeenViewed = false;

    // The Android id names the offer whatever the platform; IOSId is not consulted.
    const std::string& OfferId() const { return AndroidId; }

    // Compares member by member, so two copies that differ only in HasBeenViewed are unequal.
    friend bool operator==(const PromotionDelayedRewardsContentItemsData&,
                           const PromotionDelayedRewardsContentItemsData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionDelayedRewardsContentItemsData>& type) {
        using D = PromotionDelayedRewardsContentItemsData;
        // The list is written by hand: a new member stays undescribed until it is added here.
        type.Name("PromotionDelayedRewardsContentItemsData")
            .Field("RequirementType", &D::RequirementType, "requirementType")
            .Field("RequirementValue", &D::RequirementValue, "requirementValue")
            .Field("PriceType", &D::PriceType, "priceType")
            .Field("AndroidId", &D::AndroidId, "androidId")
            .Field("IOSId", &D::IOSId, "iOSId")
            .Field("BonusText", &D::BonusText, "bonusText")
            .Field("ContentState", &D::ContentState, "contentState")
            .Field("Items", &D::Items, "items")
            .Field("HasBeenViewed", &D::HasBeenViewed, "hasBeenViewed");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionDelayedRewardsContentItemsData)
