/*
 * Defines the reward kinds with fixed numbers and gives reflection a name for each, marked so that
 * JSON carries the name.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The kinds of reward an event's tables give. Written by name; numbers are read too. Never
// renumber.
enum class EventRewardType : std::int32_t {
    // The numbers are written out, so reordering the lines changes no value.
    Gem = 0,
    Elixir = 1,
    Card = 2,
    Chest = 3,
    MysteryPage = 4,
    RandomScroll = 5,
    Crystal = 6,
    RandomCard = 7,
    TemporaryNoAds = 8,
    Compass = 9,
};

// The compiler does not compare this list with the enumeration: a new kind needs a line here, and
// a case in EventRewardTypeExtension::ToUniversalReward, which otherwise returns -1 for it.
inline void Describe(platform::reflect::EnumBuilder<EventRewardType>& type) {
    type.Name("EventRewardType")
        .Value("Gem", EventRewardType::Gem)
        .Value("Elixir", EventRewardType::Elixir)
        .Value("Card", EventRewardType::Card)
        .Value("Chest", EventRewardType::Chest)
        .Value("MysteryPage", EventRewardType::MysteryPage)
        .Value("RandomScroll", EventRewardType::RandomScroll)
        .Value("Crystal", EventRewardType::Crystal)
        .Value("RandomCard", EventRewardType::RandomCard)
        .Value("TemporaryNoAds", EventRewardType::TemporaryNoAds)
        .Value("Compass", EventRewardType::Compass)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
