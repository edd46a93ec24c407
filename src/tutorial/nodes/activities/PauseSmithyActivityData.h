#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// What a smithy pause does; Original pauses the automation for the step only.
enum class PauseSmithyType : std::int32_t {
    Original = 0,
    Pause = 1,
    Unpause = 2,
    NotInteractable = 3,
    Interactable = 4
};

inline void Describe(platform::reflect::EnumBuilder<PauseSmithyType>& type) {
    type.Name("PauseSmithyType")
        .Value("Original", PauseSmithyType::Original)
        .Value("Pause", PauseSmithyType::Pause)
        .Value("Unpause", PauseSmithyType::Unpause)
        .Value("NotInteractable", PauseSmithyType::NotInteractable)
        .Value("Interactable", PauseSmithyType::Interactable);
}

// Pauses or resumes the smithy's automation and locks or frees its level-up button.
struct PauseSmithyActivityData : TutorialActivityData {
    PauseSmithyType Type = PauseSmithyType::Original;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PauseSmithyActivityData>& type) {
        type.Name("PauseSmithyActivityData")
            .Base<TutorialActivityData>()
            .Field("Type", &PauseSmithyActivityData::Type);
    }
};

}  // namespace tobrins::tutorial
