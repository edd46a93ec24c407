#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// Chooses the next node by asking its checker once.
struct TutorialBranchData : TutorialObjectData {
    // Not read.
    SerializableGuid CheckPointIn;
    // Not read.
    SerializableGuid PrevStep;
    SerializableGuid CheckPointOut;
    // Next node when the checker passes.
    SerializableGuid TrueStep;
    // Next node when it does not.
    SerializableGuid FalseStep;
    SerializableGuid Checker;
    bool IsVisible = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialBranchData>& type) {
        type.Name("TutorialBranchData")
            .Base<TutorialObjectData>()
            .Field("CheckPointIn", &TutorialBranchData::CheckPointIn)
            .Field("PrevStep", &TutorialBranchData::PrevStep)
            .Field("CheckPointOut", &TutorialBranchData::CheckPointOut)
            .Field("TrueStep", &TutorialBranchData::TrueStep)
            .Field("FalseStep", &TutorialBranchData::FalseStep)
            .Field("Checker", &TutorialBranchData::Checker)
            .Field("IsVisible", &TutorialBranchData::IsVisible);
    }
};

}  // namespace tobrins::tutorial
