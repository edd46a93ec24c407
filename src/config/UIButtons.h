/*
 * Defines the HUD buttons and the table of names through which reflection and JSON know them.
 * UIUnlockConfigs uses these values as the keys of its map, so the names registered here are also
 * what ties an unlock rule to its button.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::config {

// The HUD buttons that unlock with the player's progress. Written by name; never renumber.
enum class UIButtons : std::int32_t {
    Shop = 0,
    Cards = 1,
    Wheel = 2,
    Event = 3,
    AdsBoost = 4,
    MiniGameRight = 5,
    MiniGameLeft = 6,
    MagicLevel = 7,
    Mail = 8,
    Piggybank = 9,
    Chain = 10,
    Adventure = 11,
    DelayedRewardsPromotion = 12,
    DailyTasks = 13,
    JettonsShop = 14,
    RubyPromotion = 15,
};

// A free function beside the enumeration, since an enumeration can't have member functions as the
// config structs do.
inline void Describe(platform::reflect::EnumBuilder<UIButtons>& type) {
    // The texts are independent of the enumerators: a new button needs its own line here to have a
    // name, and changing a text changes the name in the JSON even when the number stays the same.
    type.Name("UIButtons")
        .Value("Shop", UIButtons::Shop)
        .Value("Cards", UIButtons::Cards)
        .Value("Wheel", UIButtons::Wheel)
        .Value("Event", UIButtons::Event)
        .Value("AdsBoost", UIButtons::AdsBoost)
        .Value("MiniGameRight", UIButtons::MiniGameRight)
        .Value("MiniGameLeft", UIButtons::MiniGameLeft)
        .Value("MagicLevel", UIButtons::MagicLevel)
        .Value("Mail", UIButtons::Mail)
        .Value("Piggybank", UIButtons::Piggybank)
        .Value("Chain", UIButtons::Chain)
        .Value("Adventure", UIButtons::Adventure)
        .Value("DelayedRewardsPromotion", UIButtons::DelayedRewardsPromotion)
        .Value("DailyTasks", UIButtons::DailyTasks)
        .Value("JettonsShop", UIButtons::JettonsShop)
        .Value("RubyPromotion", UIButtons::RubyPromotion)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::config
