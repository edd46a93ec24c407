#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/PromotionTriggerType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "common/TobrinsPlatform.h"
#include "config/Range.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/PromotionRange.h"
#include "promotions/PromotionType.h"
#include "promotions/PromotionVariantBehaviourTypeOnBuy.h"

namespace tobrins::promotions {

// The parameters of one promotion: where and when it may start, how long it runs, and what its
// triggers compare with.
struct PromotionParametersConfig {
    std::string Id;
    common::TobrinsPlatform Platform = common::TobrinsPlatform::Any;
    // Seconds after the activation at which the promotion ends; 0 for none.
    std::int64_t TimerDuration = 0;
    // Without a timer: the promotion ends at the local midnight this many days after today.
    std::int64_t EndInDayN = 0;
    std::int32_t EndOnLevel = 0;
    std::int32_t LevelToActivate = 0;
    std::int32_t ZoneToActivate = 0;
    common::PromotionTriggerType Trigger = common::PromotionTriggerType::None;
    std::string ShaftId;
    std::string BackgroundImageName;
    bool PermanentNoAdsState = false;
    bool SubscriptionState = false;
    // A range text of seconds since the registration.
    std::string TimeSinceRegistration;
    std::int64_t LevelDivisor = 1;
    std::int64_t StartTimestamp = 0;
    // Also the fixed end of the promotion when it has neither timer nor day count.
    std::int64_t EndTimestamp = 0;
    std::int32_t CountToShowOnLevelStart = 0;
    std::string IconName;
    std::string LevelRangeString;
    common::RarityType CardRarity = common::RarityType::Common;
    std::string CardCountRangeString;
    std::string GiftId;
    std::string MagicDustCountRangeString;
    std::string RequiredLevelsRangeString;
    std::vector<std::string> IncludedCampaigns;
    std::vector<std::string> ExcludedCampaigns;
    bool ShowConfirmationPopup = false;
    PromotionType Type = PromotionType::Standard;
    // A smaller number outranks a larger one.
    std::int32_t HighLevelPriority = 2;
    std::string ParentPromotionId;
    PromotionVariantBehaviourTypeOnBuy VariantBehaviour = PromotionVariantBehaviourTypeOnBuy::None;
    std::int64_t AfterHowManySecondsToRepeat = 0;
    std::int64_t DelaySecondsBeforeFirstStart = 0;

    bool IsVariant() const { return !ParentPromotionId.empty(); }
    bool ShowOnHud() const { return !IconName.empty(); }
    bool IsSubscription() const { return Type == PromotionType::Subscription; }
    bool IsSpecial() const { return Type == PromotionType::Special; }
    bool IsAutoPromo() const;
    std::string TitleKey() const { return "promo_title_" + Id; }
    std::string DescriptionKey() const { return "promo_description_" + Id; }
    std::int32_t EndPromotionLevel() const { return EndOnLevel - 1; }

    // The parsed ranges, each read on first use and kept while its text stays.
    const config::Range& LevelRange() const;
    const PromotionRange& RequiredCardCountRange() const;
    const PromotionRange& RequireMagicDustRange() const;
    const PromotionRange& RequiredLevelsRange() const;
    // The seconds-since-registration range moved by the registration date, to test the game clock.
    config::Range TimeSinceRegistrationRange(std::int64_t registrationDate) const;

    // Unix seconds at which a promotion that starts now ends; 0 when it never ends by time.
    std::int64_t EndPromotionTimestamp() const;

    // The promotion kind as configs write it: a member name, or "vip" in any letter case for a
    // subscription.
    static void ReadType(const platform::json::Value& json, PromotionType& type);
    static platform::json::Value WriteType(PromotionType type);

    friend bool operator==(const PromotionParametersConfig&, const PromotionParametersConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionParametersConfig>& type) {
        using P = PromotionParametersConfig;
        type.Name("PromotionParametersConfig")
            .Field("Id", &P::Id, "id")
            .Field("Platform", &P::Platform, "platform")
            .Field("TimerDuration", &P::TimerDuration, "timer")
            .Field("EndInDayN", &P::EndInDayN, "endInDayN")
            .Field("EndOnLevel", &P::EndOnLevel, "endOnLevel")
            .Field("LevelToActivate", &P::LevelToActivate, "level")
            .Field("ZoneToActivate", &P::ZoneToActivate, "zone")
            .Field("Trigger", &P::Trigger, "triggerType")
            .Field("ShaftId", &P::ShaftId, "activeShaftId")
            .Field("BackgroundImageName", &P::BackgroundImageName, "backgroundName")
            .Field("PermanentNoAdsState", &P::PermanentNoAdsState, "permanentNoAdsState")
            .Field("SubscriptionState", &P::SubscriptionState, "subscriptionState")
            .Field("TimeSinceRegistration", &P::TimeSinceRegistration, "timeSinceRegistration")
            .Field("LevelDivisor", &P::LevelDivisor, "levelDivisor")
            .Field("StartTimestamp", &P::StartTimestamp, "startTimestamp")
            .Field("EndTimestamp", &P::EndTimestamp, "endTimestamp")
            .Field("CountToShowOnLevelStart", &P::CountToShowOnLevelStart, "countToShowOnLevelStart")
            .Field("IconName", &P::IconName, "iconName")
            .Field("LevelRangeString", &P::LevelRangeString, "levelRange")
            .Field("CardRarity", &P::CardRarity, "requiredCardRarity")
            .Field("CardCountRangeString", &P::CardCountRangeString, "requiredCardCountRange")
            .Field("GiftId", &P::GiftId, "giftId")
            .Field("MagicDustCountRangeString", &P::MagicDustCountRangeString, "requiredMagicDustCountRange")
            .Field("RequiredLevelsRangeString", &P::RequiredLevelsRangeString, "requiredLevelsRange")
            .Field("IncludedCampaigns", &P::IncludedCampaigns, "includedCampaigns")
            .Field("ExcludedCampaigns", &P::ExcludedCampaigns, "excludedCampaigns")
            .Field("ShowConfirmationPopup", &P::ShowConfirmationPopup, "showConfirmationPopup")
            .Field("Type", &P::Type, "type")
            .With(platform::json::MakeConverter<PromotionType>(&P::WriteType, &P::ReadType))
            .Field("HighLevelPriority", &P::HighLevelPriority, "priority")
            .Field("ParentPromotionId", &P::ParentPromotionId, "parentId")
            .Field("VariantBehaviour", &P::VariantBehaviour, "variantBehaviourOnBuy")
            .Field("AfterHowManySecondsToRepeat", &P::AfterHowManySecondsToRepeat,
                   "afterHowManySecondsToRepeat")
            .Field("DelaySecondsBeforeFirstStart", &P::DelaySecondsBeforeFirstStart,
                   "delaySecondsBeforeFirstStart");
    }

private:
    // Parsed ranges kept with the text they were read from; never part of the value.
    template <typename T>
    struct Cached {
        mutable std::optional<std::pair<std::string, T>> value;
        friend bool operator==(const Cached&, const Cached&) { return true; }
    };

    Cached<config::Range> levelRange_;
    Cached<PromotionRange> cardCountRange_;
    Cached<PromotionRange> magicDustRange_;
    Cached<PromotionRange> requiredLevelsRange_;
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionParametersConfig)
