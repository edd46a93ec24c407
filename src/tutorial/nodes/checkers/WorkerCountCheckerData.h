#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while exactly that many tobrins are on the field.
struct WorkerCountCheckerData : TutorialCheckerData {
    std::int32_t Workers = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorkerCountCheckerData>& type) {
        type.Name("WorkerCountCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Workers", &WorkerCountCheckerData::Workers);
    }
};

}  // namespace tobrins::tutorial
