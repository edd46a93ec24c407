#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// A start point of a sequence: the begin node or a checkpoint.
struct TutorialCheckPointBaseData : TutorialObjectData {
    // The step at which the sequence starts or resumes here.
    SerializableGuid StepOut;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckPointBaseData>& type) {
        type.Name("TutorialCheckPointBaseData")
            .Base<TutorialObjectData>()
            .Field("StepOut", &TutorialCheckPointBaseData::StepOut);
    }
};

}  // namespace tobrins::tutorial
