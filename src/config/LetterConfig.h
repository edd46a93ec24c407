/*
 * Holds one mail letter as read from JSON and answers, condition by condition, whether it suits a
 * player. The checks are const and independent of each other, so they can be asked in any order,
 * and combining them is left to the caller. Most answer true when the letter fits; IsDeliveryEnded
 * and HasRemovedCards answer true for an ended delivery or a listed card, and false when their
 * field is unset.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Constants.h"
#include "config/LetterReward.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One letter of the mail and the conditions of its delivery. An empty list or map sets no
// condition.
class LetterConfig {
public:
    platform::json::OrderedMap<std::string, std::string> TitleLocalizations;
    platform::json::OrderedMap<std::string, std::string> BodyLocalizations;
    std::string LetterIconName;
    // Matched by HasRemovedCards; an empty list matches no card.
    std::vector<std::string> RemovedCards;
    std::int64_t LifetimeSinceDelivery = 0;
    // Counts from 1.
    std::int32_t SinceMainGameLevel = 0;
    // The earliest date that passes, in the same unit as the date given to
    // IsForThisRegistrationDate. The default 0 lets through any date that is not negative.
    std::int64_t RegistrationDate = 0;
    std::vector<std::string> ForUsers;
    std::vector<std::string> ForVersions;
    std::vector<std::string> ForLetters;
    // Maps a version to whether the player's own entry for it must be true.
    platform::json::OrderedMap<std::string, bool> ForPreviousVersions;
    // Unix seconds; 0: no end.
    std::int64_t EndDeliveryTimestampUtc = 0;
    // Empty means every platform.
    std::string Platform;
    std::string EventId;
    // This flag and the next are plain data: no check in this class reads them, so IsForThisLevel
    // and IsForThisVersion answer the same whatever they hold.
    bool IsLevelConditionWaiting = false;
    bool IsVersionConditionWaiting = false;
    std::vector<LetterReward> LetterRewards;

    bool IsForThisUser(std::string_view deviceId) const;
    bool IsForThisVersion(std::string_view applicationVersion) const;
    // Met when the player was on one of the versions, and on one that requires it, with a true value.
    bool IsUserWasOnVersion(const std::map<std::string, bool>& versions) const;
    // Met by one id found in both lists.
    bool IsForLetters(const std::vector<std::string>& lettersCache) const;
    bool IsDeliveryEnded(std::int64_t nowUtc) const;
    // "android" and "ios" in any letter case; any other text matches no platform.
    bool IsForThisPlatform(
        std::string_view platformKey = common::Constants::Platforms::CurrentPlatformKey) const;
    // The level index counts from 0.
    bool IsForThisLevel(std::int32_t levelIndex) const { return levelIndex + 1 >= SinceMainGameLevel; }
    // Inclusive: a player registered exactly on RegistrationDate passes.
    bool IsForThisRegistrationDate(std::int64_t userDate) const { return userDate >= RegistrationDate; }
    // True as soon as one of the given cards is listed in RemovedCards.
    bool HasRemovedCards(const std::vector<std::string>& removedCards) const;

    // Being a template, the body is compiled only where it is instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LetterConfig>& type) {
        // The last text of each field is its JSON key, which often differs from the member name
        // (SinceMainGameLevel is "minLevel"). Members can be renamed freely, but changing a key
        // stops existing documents from filling the field.
        type.Name("LetterConfig")
            .Field("TitleLocalizations", &LetterConfig::TitleLocalizations, "title")
            .Field("BodyLocalizations", &LetterConfig::BodyLocalizations, "body")
            .Field("LetterIconName", &LetterConfig::LetterIconName, "iconName")
            .Field("RemovedCards", &LetterConfig::RemovedCards, "removedCards")
            .Field("LifetimeSinceDelivery", &LetterConfig::LifetimeSinceDelivery, "lifetime")
            .Field("SinceMainGameLevel", &LetterConfig::SinceMainGameLevel, "minLevel")
            .Field("RegistrationDate", &LetterConfig::RegistrationDate, "registrationDate")
            .Field("ForUsers", &LetterConfig::ForUsers, "userIds")
            .Field("ForVersions", &LetterConfig::ForVersions, "versions")
            .Field("ForLetters", &LetterConfig::ForLetters, "letters")
            .Field("ForPreviousVersions", &LetterConfig::ForPreviousVersions, "previousVersions")
            .Field("EndDeliveryTimestampUtc", &LetterConfig::EndDeliveryTimestampUtc, "endTimestamp")
            .Field("Platform", &LetterConfig::Platform, "platform")
            .Field("EventId", &LetterConfig::EventId, "eventId")
            .Field("IsLevelConditionWaiting", &LetterConfig::IsLevelConditionWaiting,
                   "isLevelConditionWaiting")
            .Field("IsVersionConditionWaiting", &LetterConfig::IsVersionConditionWaiting,
                   "isVersionConditionWaiting")
            .Field("LetterRewards", &LetterConfig::LetterRewards, "rewards");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::LetterConfig)
