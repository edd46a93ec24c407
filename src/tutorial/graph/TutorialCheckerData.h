#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// The base of every checker record. One checker node may serve several steps.
struct TutorialCheckerData : TutorialObjectData {
    // Not read.
    SerializableGuid Step;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckerData>& type) {
        type.Name("TutorialCheckerData").Base<TutorialObjectData>().Field("Step", &TutorialCheckerData::Step);
    }
};

}  // namespace tobrins::tutorial
