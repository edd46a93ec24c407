#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while exactly that many barrels (not mystery barrels) are on the field.
struct BarrelCountCheckerData : TutorialCheckerData {
    std::int32_t Barrels = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BarrelCountCheckerData>& type) {
        type.Name("BarrelCountCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Barrels", &BarrelCountCheckerData::Barrels);
    }
};

}  // namespace tobrins::tutorial
