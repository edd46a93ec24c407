#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::tutorial {

// The outline a hole takes around an object of the field.
enum class TutorialEntityShape : std::int32_t { Barrel = 0, Portal = 1, Shaft = 2, AdventureItem = 3 };

inline void Describe(platform::reflect::EnumBuilder<TutorialEntityShape>& type) {
    type.Name("TutorialEntityShape")
        .Value("Barrel", TutorialEntityShape::Barrel)
        .Value("Portal", TutorialEntityShape::Portal)
        .Value("Shaft", TutorialEntityShape::Shaft)
        .Value("AdventureItem", TutorialEntityShape::AdventureItem);
}

}  // namespace tobrins::tutorial
