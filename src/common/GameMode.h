#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// Which kind of mode runs: the main game or a live event. Saved by name; never renumber.
enum class GameMode : std::int32_t {
    Undefined = 0,
    Main = 1,
    Event = 2,
};

inline void Describe(platform::reflect::EnumBuilder<GameMode>& type) {
    type.Name("GameMode")
        .Value("Undefined", GameMode::Undefined)
        .Value("Main", GameMode::Main)
        .Value("Event", GameMode::Event)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::common
