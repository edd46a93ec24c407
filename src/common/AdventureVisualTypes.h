#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::common {

// The regions of the adventure, each with its own look. Stored by value: never renumber.
enum class AdventureVisualTypes : std::int32_t {
    Maya = 0,
    Vikings = 1,
    Celts = 2,
    Japan = 3,
    Greece = 4,
    France = 5,
    Russia = 6,
    England = 7,
};

inline void Describe(platform::reflect::EnumBuilder<AdventureVisualTypes>& type) {
    type.Name("AdventureVisualTypes")
        .Value("Maya", AdventureVisualTypes::Maya)
        .Value("Vikings", AdventureVisualTypes::Vikings)
        .Value("Celts", AdventureVisualTypes::Celts)
        .Value("Japan", AdventureVisualTypes::Japan)
        .Value("Greece", AdventureVisualTypes::Greece)
        .Value("France", AdventureVisualTypes::France)
        .Value("Russia", AdventureVisualTypes::Russia)
        .Value("England", AdventureVisualTypes::England);
}

}  // namespace tobrins::common
