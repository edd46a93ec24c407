#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the shaft of the found type is activated and the coins reach its next bonus level.
struct ShaftBonusLevelCheckerData : TutorialCheckerData {
    // A finder of a shaft type.
    SerializableGuid Finder;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftBonusLevelCheckerData>& type) {
        type.Name("ShaftBonusLevelCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &ShaftBonusLevelCheckerData::Finder);
    }
};

}  // namespace tobrins::tutorial
