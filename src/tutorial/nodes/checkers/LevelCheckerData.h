#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the player's level (counted from 1) lies within Min and Max, both included.
struct LevelCheckerData : TutorialCheckerData {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LevelCheckerData>& type) {
        type.Name("LevelCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Min", &LevelCheckerData::Min)
            .Field("Max", &LevelCheckerData::Max);
    }
};

}  // namespace tobrins::tutorial
