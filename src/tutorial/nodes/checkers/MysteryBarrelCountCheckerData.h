#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while exactly that many mystery barrels are on the field.
struct MysteryBarrelCountCheckerData : TutorialCheckerData {
    std::int32_t Barrels = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelCountCheckerData>& type) {
        type.Name("MysteryBarrelCountCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Barrels", &MysteryBarrelCountCheckerData::Barrels);
    }
};

}  // namespace tobrins::tutorial
