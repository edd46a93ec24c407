/*
 * Numbers the game modes and registers a text name for each with the reflection builder; a new
 * mode needs an entry in both lists.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The game modes: the main game and the live-event themes. None marks "no mode" (nothing loaded).
enum class EventType : std::int32_t {
    Main = 0,
    Candy = 1,
    Desert = 2,
    Zombie = 3,
    Space = 4,
    Halloween = 5,
    Christmas = 6,
    Valentine = 7,
    Easter = 8,
    Submarine = 9,
    Dinoage = 10,
    // The empty mode is 11, not 0: a value-initialised EventType is Main, so "no mode" must be set
    // explicitly. Looping over the modes by number must stop before it.
    None = 11,
};

inline void Describe(platform::reflect::EnumBuilder<EventType>& type) {
    type.Name("EventType")
        .Value("Main", EventType::Main)
        .Value("Candy", EventType::Candy)
        .Value("Desert", EventType::Desert)
        .Value("Zombie", EventType::Zombie)
        .Value("Space", EventType::Space)
        .Value("Halloween", EventType::Halloween)
        .Value("Christmas", EventType::Christmas)
        .Value("Valentine", EventType::Valentine)
        .Value("Easter", EventType::Easter)
        .Value("Submarine", EventType::Submarine)
        .Value("Dinoage", EventType::Dinoage)
        .Value("None", EventType::None);
}

}  // namespace tobrins::common
