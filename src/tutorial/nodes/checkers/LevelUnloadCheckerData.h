#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once for each unload of the level that begins while its step runs.
struct LevelUnloadCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<LevelUnloadCheckerData>& type) {
        type.Name("LevelUnloadCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
