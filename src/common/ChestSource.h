/*
 * Defines the origin recorded for a chest and registers a name for each value with the reflection
 * layer. Describe sets no EnumAsName attribute, unlike the one for ChestVisualType, and that is
 * what keeps the output numeric.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// Where a chest came from. Stored in saved files and analytics by value: never renumber.
enum class ChestSource : std::int32_t {
    // Zero is also what a value-initialised ChestSource holds, so a source that was never set
    // reads as Unknown.
    Unknown = 0,
    ChestInRock = 1,
    Rock = 2,
    Shaft = 3,
    Gate = 4,
    Portal = 5,
    StorePaid = 6,
    StoreFree = 7,
    Event = 8,
    Promotion = 9,
    MiniGame = 10,
    Mail = 11,
    Cones = 12,
    Surprise = 13,
    Vudovorav = 14,
    DailyTasks = 15,
    JettonsShop = 16,
    // The numbers run without a gap from 0 to 17, so a new source takes 18 and needs its own Value
    // line in Describe.
    RubyPromotion = 17,
};

// Written by number; the names are for texts and logs.
inline void Describe(platform::reflect::EnumBuilder<ChestSource>& type) {
    type.Name("ChestSource")
        .Value("Unknown", ChestSource::Unknown)
        .Value("ChestInRock", ChestSource::ChestInRock)
        .Value("Rock", ChestSource::Rock)
        .Value("Shaft", ChestSource::Shaft)
        .Value("Gate", ChestSource::Gate)
        .Value("Portal", ChestSource::Portal)
        .Value("StorePaid", ChestSource::StorePaid)
        .Value("StoreFree", ChestSource::StoreFree)
        .Value("Event", ChestSource::Event)
        .Value("Promotion", ChestSource::Promotion)
        .Value("MiniGame", ChestSource::MiniGame)
        .Value("Mail", ChestSource::Mail)
        .Value("Cones", ChestSource::Cones)
        .Value("Surprise", ChestSource::Surprise)
        .Value("Vudovorav", ChestSource::Vudovorav)
        .Value("DailyTasks", ChestSource::DailyTasks)
        .Value("JettonsShop", ChestSource::JettonsShop)
        .Value("RubyPromotion", ChestSource::RubyPromotion);
}

}  // namespace tobrins::common
