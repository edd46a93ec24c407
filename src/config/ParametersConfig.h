/*
 * Gathers the single-valued settings of a mode in one struct, each member starting with a default
 * that stands until a table gives its key. Describe binds the members to key texts, and several
 * keys are spelled differently from their members, so the key and not the C++ name decides which
 * value lands where. The merged text of ParametersConfigMerge is its source, and that text carries
 * numbers and booleans as strings. One method works on the values: it turns the daily tasks' start
 * day and week into a day offset.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "config/DateTimeConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The single-valued parameters of a mode: limits, timers, start amounts, ad identifiers, unlock
// levels and formulas. Made from the global parameter table with the mode's overrides written over
// it; a key the tables leave out keeps the default given here. Texts without a default are absent
// (null), not empty.
struct ParametersConfig {
    // A zero default cannot be told from a zero the tables set, for this member and the other
    // plain numbers that start at 0.
    std::int32_t AutoSaveInterval = 0;
    std::int32_t BaseMaxNumberOfWorkers = 0;
    std::int32_t FreeWorkerStartLevel = 0;
    std::int32_t OfflineIncomeMinSeconds = 0;
    std::int32_t InitialCoinCount = 0;
    std::int32_t DefaultCoinReward = 0;
    std::int32_t InitialElixirAmount = 0;
    std::int32_t InitialGemCount = 0;
    // Bound to "initialJettonsCount", with a plural the member lacks.
    std::int32_t InitialJettonCount = 0;
    float CoefficientForCoinsInMysteryBarrels = 0.0f;
    float CoefficientForCoinsInInstantBarrels = 0.0f;
    std::int64_t TimeForEstimatedIncomeValue = 0;
    // Bound to "maxFreeChestsAmount"; the member has the singular.
    std::int32_t MaxFreeChestAmount = 0;
    std::int32_t MaxAdsChestsAmount = 0;
    // Its key is the shorter "maxActivatedPromotions".
    std::int32_t MaxActivatedPromotionsParents = 0;
    std::int64_t RatingUpdateInterval = 0;
    // The optional texts have three states: absent, present but empty, and present with content.
    // Reading through an absent optional with * is undefined behaviour, so test has_value or use
    // value_or first; comparing with an empty string alone misses the absent case.
    std::optional<std::string> MaxSdkKey;
    std::optional<std::string> AndroidRewardedAdUnitIdentifier;
    std::optional<std::string> iOSRewardedAdUnitIdentifier;
    float CriticalDamage = 0.0f;
    std::int32_t LogHandlerBufferSize = 0;
    std::int32_t CheckPriceButtonStateTime = 0;
    std::int32_t ChestScrollsHistoryMaxLength = 0;
    std::int32_t ChestJettonsHistoryMaxLength = 0;
    std::int32_t JettonsThresholdForMiniGameTutorialHint = 0;
    float WorkerDamageModifier = 0.0f;
    std::int32_t DynamiteDamageModifierSeconds = 0;
    std::optional<std::string> AdQualityAppKey;
    std::int32_t IDFAMaxShowCount = 0;
    // Bound to "offlineTimeToForceNewbieOffer", which shares only its start with the member:
    // search for the key, not the member's name, when tracing where a value comes from. Left out
    // of the tables, it is 14400, not 0.
    std::int64_t OfflineTimeToForceTemporaryNoAds = 14400;
    std::int64_t DaysAfterPayment = 21;
    // Absent by default, unlike AdsRewardWeightFormula of the campaign override and level configs,
    // which is a plain string and starts empty.
    std::optional<std::string> AdsRewardsWeightFormulaMain;
    std::optional<std::string> AdsRewardsWeightFormulaEvent;
    // Absent unless a balance document gives one: the application config's AdQualityAppKeyIOS
    // then applies.
    std::optional<std::string> AddQualityAppKeyIOS;
    std::int32_t ConesMechanicsUnlockLevel = 0;
    std::int64_t DoNotAllowPurchasesLimit = 0;
    std::int32_t MinLevelForBookInRewardBetweenLevels = 0;
    std::int32_t MinLastHonestLevelIndexForRemember = 0;
    // A plain string, so without a value it is empty, not absent as the optional texts are.
    std::string MarketingPricesTiers;
    bool ShowInterstitial = false;
    std::int32_t MinLevelWithoutPurchasesFor30Days = 0;
    std::int32_t RecoveryTimeOfOneFreeChest = 0;
    std::int32_t BaseWorkerSpawnTime = 3600;
    // A comma-separated list kept as one text; it is stored here unparsed, so whoever reads it has
    // to split it and turn the parts into numbers.
    std::string NonConsecutiveLoginDaysCountValues = "7,14,20,40";
    // Text, not a number, although the default is all digits: code that needs an amount has to
    // convert it.
    std::string AdventureInitialCompasses = "35";
    std::int32_t VipGiftPopupVersion = 1;
    // Same default as PromotionDelayedRewardsAutoTriggerDelaySec, but a separate key: changing one
    // leaves the other at its value.
    std::int64_t GiftPopupAutoTriggerDelaySec = 100;
    bool GiftPopupCloseConfirmationEnabled = false;
    std::int64_t PromotionDelayedRewardsAutoTriggerDelaySec = 100;
    // Bound to "adventureBonusRewardsCount", without the member's "ToView".
    std::int32_t AdventureBonusRewardsCountToView = 4;
    std::int32_t AdventureUnlockLevel = 30;
    // Constructed with the very text that Describe binds it to, so a change of the key has to be
    // made in both places.
    DateTimeConfig DailyTasksStartTimeLocal{"dailyTasksStartTimeLocal"};
    // 86400 seconds is exactly 24 hours; a local day with a clock change can be shorter or longer
    // than that.
    std::int64_t DailyTasksDurationSeconds = 86400;
    // With this and the week below both at 1, DailyTasksStartOffsetDays gives 0.
    std::int32_t DailyTasksStartDay = 1;
    std::int32_t DailyTasksStartWeek = 1;
    std::int32_t DailyTasksUnlockLevel = 10000;
    std::int32_t BitLabsCurrencyFactor = 50;
    // The longest absence the time away is credited for, in seconds; a longer one (a clock set far
    // forward) is cut to it.
    std::int64_t MaxDowntimeSeconds = 90LL * 24 * 60 * 60;

    // Days from the daily tasks' start time to their first day: the start day and week are
    // counted from 1, and values below 1 count as 1. Worked out in 64 bits, so that no document
    // can overflow it.
    std::int64_t DailyTasksStartOffsetDays() const {
        // Day 3 of week 2 gives 2 + 1 * 7 = 9; day 0 and week -4 are both clamped and give 0. Each
        // value is widened before the 1 is taken off, because the smallest 32-bit number minus 1
        // would overflow in 32 bits. The largest day and week give 2147483646 * 8 = 17179869168,
        // beyond 32 bits but well inside 64. The explicit template argument gives both operands of
        // max one type, since the literal 0 is an int.
        return std::max<std::int64_t>(0, std::int64_t{DailyTasksStartDay} - 1) +
               std::max<std::int64_t>(0, std::int64_t{DailyTasksStartWeek} - 1) * 7;
    }

    // As a template, the body is compiled only where something instantiates it, not in each source
    // that includes this header, which matters with a list of members this long.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ParametersConfig>& type) {
        using C = ParametersConfig;
        // A new member needs both its declaration above and a Field call here; without the call no
        // key is bound to it. Some keys differ from the member in more than the first letter, so
        // don't derive one from the other. Two members are easily mixed up: AdQualityAppKey goes
        // with "adQualityAppKey", and AddQualityAppKeyIOS, with its double d, goes with
        // "adQualityAppKeyIOS".
        type.Name("ParametersConfig")
            .Field("AutoSaveInterval", &C::AutoSaveInterval, "autoSaveInterval")
            .Field("BaseMaxNumberOfWorkers", &C::BaseMaxNumberOfWorkers, "baseMaxNumberOfWorkers")
            .Field("FreeWorkerStartLevel", &C::FreeWorkerStartLevel, "freeWorkerStartLevel")
            .Field("OfflineIncomeMinSeconds", &C::OfflineIncomeMinSeconds, "offlineIncomeMinSeconds")
            .Field("InitialCoinCount", &C::InitialCoinCount, "initialCoinCount")
            .Field("DefaultCoinReward", &C::DefaultCoinReward, "defaultCoinReward")
            .Field("InitialElixirAmount", &C::InitialElixirAmount, "initialElixirAmount")
            .Field("InitialGemCount", &C::InitialGemCount, "initialGemCount")
            .Field("InitialJettonCount", &C::InitialJettonCount, "initialJettonsCount")
            .Field("CoefficientForCoinsInMysteryBarrels", &C::CoefficientForCoinsInMysteryBarrels,
                   "coefficientForCoinsInMysteryBarrels")
            .Field("CoefficientForCoinsInInstantBarrels", &C::CoefficientForCoinsInInstantBarrels,
                   "coefficientForCoinsInInstantBarrels")
            .Field("TimeForEstimatedIncomeValue", &C::TimeForEstimatedIncomeValue,
                   "timeForEstimatedIncomeValue")
            .Field("MaxFreeChestAmount", &C::MaxFreeChestAmount, "maxFreeChestsAmount")
            .Field("MaxAdsChestsAmount", &C::MaxAdsChestsAmount, "maxAdsChestsAmount")
            .Field("MaxActivatedPromotionsParents", &C::MaxActivatedPromotionsParents,
                   "maxActivatedPromotions")
            .Field("RatingUpdateInterval", &C::RatingUpdateInterval, "ratingUpdateInterval")
            .Field("MaxSdkKey", &C::MaxSdkKey, "maxSdkKey")
            .Field("AndroidRewardedAdUnitIdentifier", &C::AndroidRewardedAdUnitIdentifier,
                   "androidRewardedAdUnitIdentifier")
            .Field("iOSRewardedAdUnitIdentifier", &C::iOSRewardedAdUnitIdentifier,
                   "iOSRewardedAdUnitIdentifier")
            .Field("CriticalDamage", &C::CriticalDamage, "criticalDamage")
            .Field("LogHandlerBufferSize", &C::LogHandlerBufferSize, "logHandlerBufferSize")
            .Field("CheckPriceButtonStateTime", &C::CheckPriceButtonStateTime, "checkPriceButtonStateTime")
            .Field("ChestScrollsHistoryMaxLength", &C::ChestScrollsHistoryMaxLength,
                   "chestScrollsHistoryMaxLength")
            .Field("ChestJettonsHistoryMaxLength", &C::ChestJettonsHistoryMaxLength,
                   "chestJettonsHistoryMaxLength")
            .Field("JettonsThresholdForMiniGameTutorialHint", &C::JettonsThresholdForMiniGameTutorialHint,
                   "jettonsThresholdForMiniGameTutorialHint")
            .Field("WorkerDamageModifier", &C::WorkerDamageModifier, "workerDamageModifier")
            .Field("DynamiteDamageModifierSeconds", &C::DynamiteDamageModifierSeconds,
                   "dynamiteDamageModifierSeconds")
            .Field("AdQualityAppKey", &C::AdQualityAppKey, "adQualityAppKey")
            .Field("IDFAMaxShowCount", &C::IDFAMaxShowCount, "idfaMaxShowCount")
            .Field("OfflineTimeToForceTemporaryNoAds", &C::OfflineTimeToForceTemporaryNoAds,
                   "offlineTimeToForceNewbieOffer")
            .Field("DaysAfterPayment", &C::DaysAfterPayment, "daysAfterPayment")
            .Field("AdsRewardsWeightFormulaMain", &C::AdsRewardsWeightFormulaMain,
                   "adsRewardsWeightFormulaMain")
            .Field("AdsRewardsWeightFormulaEvent", &C::AdsRewardsWeightFormulaEvent,
                   "adsRewardsWeightFormulaEvent")
            .Field("AddQualityAppKeyIOS", &C::AddQualityAppKeyIOS, "adQualityAppKeyIOS")
            .Field("ConesMechanicsUnlockLevel", &C::ConesMechanicsUnlockLevel, "conesMechanicsUnlockLevel")
            .Field("DoNotAllowPurchasesLimit", &C::DoNotAllowPurchasesLimit, "doNotAllowPurchasesLimit")
            .Field("MinLevelForBookInRewardBetweenLevels", &C::MinLevelForBookInRewardBetweenLevels,
                   "minLevelForBookInRewardBetweenLevels")
            .Field("MinLastHonestLevelIndexForRemember", &C::MinLastHonestLevelIndexForRemember,
                   "minLastHonestLevelIndexForRemember")
            .Field("MarketingPricesTiers", &C::MarketingPricesTiers, "marketingPricesTiers")
            .Field("ShowInterstitial", &C::ShowInterstitial, "showInterstitial")
            .Field("MinLevelWithoutPurchasesFor30Days", &C::MinLevelWithoutPurchasesFor30Days,
                   "minLevelWithoutPurchasesFor30Days")
            .Field("RecoveryTimeOfOneFreeChest", &C::RecoveryTimeOfOneFreeChest, "recoveryTimeOfOneFreeChest")
            .Field("BaseWorkerSpawnTime", &C::BaseWorkerSpawnTime, "baseWorkerSpawnTime")
            .Field("NonConsecutiveLoginDaysCountValues", &C::NonConsecutiveLoginDaysCountValues,
                   "nonConsecutiveLoginDaysCountValues")
            .Field("AdventureInitialCompasses", &C::AdventureInitialCompasses, "adventureInitialCompasses")
            .Field("VipGiftPopupVersion", &C::VipGiftPopupVersion, "vipGiftPopupVersion")
            .Field("GiftPopupAutoTriggerDelaySec", &C::GiftPopupAutoTriggerDelaySec,
                   "giftPopupAutoTriggerDelaySec")
            .Field("GiftPopupCloseConfirmationEnabled", &C::GiftPopupCloseConfirmationEnabled,
                   "giftPopupCloseConfirmationEnabled")
            .Field("PromotionDelayedRewardsAutoTriggerDelaySec",
                   &C::PromotionDelayedRewardsAutoTriggerDelaySec,
                   "promotionDelayedRewardsAutoTriggerDelaySec")
            .Field("AdventureBonusRewardsCountToView", &C::AdventureBonusRewardsCountToView,
                   "adventureBonusRewardsCount")
            .Field("AdventureUnlockLevel", &C::AdventureUnlockLevel, "adventureUnlockLevel")
            .Field("DailyTasksStartTimeLocal", &C::DailyTasksStartTimeLocal, "dailyTasksStartTimeLocal")
            .Field("DailyTasksDurationSeconds", &C::DailyTasksDurationSeconds, "dailyTasksDurationSeconds")
            .Field("DailyTasksStartDay", &C::DailyTasksStartDay, "dailyTasksStartDay")
            .Field("DailyTasksStartWeek", &C::DailyTasksStartWeek, "dailyTasksStartWeek")
            .Field("DailyTasksUnlockLevel", &C::DailyTasksUnlockLevel, "dailyTasksUnlockLevel")
            .Field("BitLabsCurrencyFactor", &C::BitLabsCurrencyFactor, "bitLabsCurrencyFactor")
            .Field("MaxDowntimeSeconds", &C::MaxDowntimeSeconds, "maxDowntimeSeconds");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ParametersConfig)
