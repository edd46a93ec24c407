#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// Leads back to the first step of the sequence's begin node.
struct TutorialRestartData : TutorialObjectData {
    // Not read.
    SerializableGuid CheckPointIn;
    // Not read.
    SerializableGuid PrevStep;
    bool IsVisible = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialRestartData>& type) {
        type.Name("TutorialRestartData")
            .Base<TutorialObjectData>()
            .Field("CheckPointIn", &TutorialRestartData::CheckPointIn)
            .Field("PrevStep", &TutorialRestartData::PrevStep)
            .Field("IsVisible", &TutorialRestartData::IsVisible);
    }
};

}  // namespace tobrins::tutorial
