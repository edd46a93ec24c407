#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::tutorial {

// Sequence-wide settings of a sequence asset.
struct TutorialSequenceProperties {
    // Sequences are created and ticked highest first.
    std::int32_t Priority = 0;
    // A hint does not count when asked whether a tutorial that is not a hint is active.
    bool IsHint = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialSequenceProperties>& type) {
        type.Name("TutorialSequenceProperties")
            .Field("Priority", &TutorialSequenceProperties::Priority)
            .Field("IsHint", &TutorialSequenceProperties::IsHint);
    }
};

}  // namespace tobrins::tutorial
