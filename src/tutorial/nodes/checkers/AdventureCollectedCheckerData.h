#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Whether an adventure claim counts as it begins or once it was carried out. Sequence assets
// write it as its number.
enum class AdventureCollectedTiming : std::int32_t {
    Before = 0,
    After = 1,
};

inline void Describe(platform::reflect::EnumBuilder<AdventureCollectedTiming>& type) {
    type.Name("AdventureCollectedTiming")
        .Value("Before", AdventureCollectedTiming::Before)
        .Value("After", AdventureCollectedTiming::After);
}

// Passes for good once the adventure cell its finder names was claimed (adventure scene only).
struct AdventureCollectedCheckerData : TutorialCheckerData {
    // A finder of a grid cell.
    SerializableGuid Finder;
    AdventureCollectedTiming Timing = AdventureCollectedTiming::Before;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureCollectedCheckerData>& type) {
        type.Name("AdventureCollectedCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Finder", &AdventureCollectedCheckerData::Finder)
            .Field("Timing", &AdventureCollectedCheckerData::Timing);
    }
};

}  // namespace tobrins::tutorial
