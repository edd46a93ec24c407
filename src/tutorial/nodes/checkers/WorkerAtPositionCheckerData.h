#pragma once

#include <cstdint>

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the first tobrin on the cell has the level.
struct WorkerAtPositionCheckerData : TutorialCheckerData {
    common::Int2 Pos;
    // As the entity stores it.
    std::int32_t Level = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorkerAtPositionCheckerData>& type) {
        type.Name("WorkerAtPositionCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Pos", &WorkerAtPositionCheckerData::Pos)
            .Field("Level", &WorkerAtPositionCheckerData::Level);
    }
};

}  // namespace tobrins::tutorial
