#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::tutorial {

// Who says a bubble's text; the speaker picks the bubble's look.
enum class TutorialSpeaker : std::int32_t { Original = 0, Borvik = 1, Selma = 2 };

inline void Describe(platform::reflect::EnumBuilder<TutorialSpeaker>& type) {
    type.Name("TutorialSpeaker")
        .Value("Original", TutorialSpeaker::Original)
        .Value("Borvik", TutorialSpeaker::Borvik)
        .Value("Selma", TutorialSpeaker::Selma);
}

}  // namespace tobrins::tutorial
