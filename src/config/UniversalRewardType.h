/*
 * Defines the reward kinds, registers their names and attaches UniversalRewardConverter as their
 * JSON form. The converter looks the names up in the reflection registry, so the table below
 * decides both what it writes and which names it reads. The converter's header declares the
 * enumeration ahead with the same underlying type, and the two declarations must keep agreeing for
 * the code to compile.
 */
#pragma once

#include <cstdint>

#include "config/UniversalRewardConverter.h"
#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// Every kind of reward the game pays. Written by name (see UniversalRewardConverter for what is
// read). Never renumber.
enum class UniversalRewardType : std::int32_t {
    // Zero, so a value-initialised kind is a gem and not None. SurpriseRewardData also starts from
    // Gem, which is why it checks that an entry has a type.
    Gem = 0,
    Elixir = 1,
    Chest = 2,
    Jetton = 3,
    Worker = 4,
    Coin = 5,
    TimePotion = 6,
    RandomCard = 7,
    SpecificCard = 8,
    NoAds = 9,
    // StorageMiniGameUniversalRewardTypeExtensions counts this kind and DynamiteBundle as
    // boosters; a further dynamite kind would have to be added there as well.
    Dynamite = 10,
    DynamiteBundle = 11,
    MysteryPage = 12,
    Crystal = 13,
    RandomScroll = 14,
    Scroll = 15,
    RequiredSpecificCard = 16,
    Crown = 17,
    MagicPoint = 18,
    TemporaryNoAds = 19,
    Key = 20,
    CollectAll = 21,
    DailyRewards = 22,
    Compass = 23,
    PremiumPass = 24,
    None = 25,
};

inline void Describe(platform::reflect::EnumBuilder<UniversalRewardType>& type) {
    // The converter maps the old spellings "Coins" and "Gems" by looking up "Coin" and "Gem", so
    // those two texts must stay as they are. A number without a line here still survives a round
    // trip: 30 has no name, is written as the number 30 and is read back as 30.
    type.Name("UniversalRewardType")
        .Value("Gem", UniversalRewardType::Gem)
        .Value("Elixir", UniversalRewardType::Elixir)
        .Value("Chest", UniversalRewardType::Chest)
        .Value("Jetton", UniversalRewardType::Jetton)
        .Value("Worker", UniversalRewardType::Worker)
        .Value("Coin", UniversalRewardType::Coin)
        .Value("TimePotion", UniversalRewardType::TimePotion)
        .Value("RandomCard", UniversalRewardType::RandomCard)
        .Value("SpecificCard", UniversalRewardType::SpecificCard)
        .Value("NoAds", UniversalRewardType::NoAds)
        .Value("Dynamite", UniversalRewardType::Dynamite)
        .Value("DynamiteBundle", UniversalRewardType::DynamiteBundle)
        .Value("MysteryPage", UniversalRewardType::MysteryPage)
        .Value("Crystal", UniversalRewardType::Crystal)
        .Value("RandomScroll", UniversalRewardType::RandomScroll)
        .Value("Scroll", UniversalRewardType::Scroll)
        .Value("RequiredSpecificCard", UniversalRewardType::RequiredSpecificCard)
        .Value("Crown", UniversalRewardType::Crown)
        .Value("MagicPoint", UniversalRewardType::MagicPoint)
        .Value("TemporaryNoAds", UniversalRewardType::TemporaryNoAds)
        .Value("Key", UniversalRewardType::Key)
        .Value("CollectAll", UniversalRewardType::CollectAll)
        .Value("DailyRewards", UniversalRewardType::DailyRewards)
        .Value("Compass", UniversalRewardType::Compass)
        .Value("PremiumPass", UniversalRewardType::PremiumPass)
        .Value("None", UniversalRewardType::None)
        .TypeAttribute(platform::json::EnumAsName{})
        .TypeAttribute(platform::json::MakeConverter<UniversalRewardType>(&UniversalRewardConverter::Write,
                                                                          &UniversalRewardConverter::Read));
}

}  // namespace tobrins::config
