#pragma once

#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// A step: its activities run until its checker passes.
struct TutorialStepData : TutorialObjectData {
    // Not read.
    SerializableGuid CheckPointIn;
    // Not read.
    SerializableGuid PrevStep;
    // The checkpoint registered when the step completes.
    SerializableGuid CheckPointOut;
    // The following node.
    SerializableGuid NextStep;
    // The condition that completes the step.
    SerializableGuid Checker;
    // What runs while the step is current, in order.
    std::vector<SerializableGuid> Activities;
    // The step's id: in step events, and saved as progress when it is a number.
    std::string Step;
    // A step with a description is a reported step.
    std::string Description;
    // While the step is current its sequence counts as active.
    bool IsVisible = false;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialStepData>& type) {
        type.Name("TutorialStepData")
            .Base<TutorialObjectData>()
            .Field("CheckPointIn", &TutorialStepData::CheckPointIn)
            .Field("PrevStep", &TutorialStepData::PrevStep)
            .Field("CheckPointOut", &TutorialStepData::CheckPointOut)
            .Field("NextStep", &TutorialStepData::NextStep)
            .Field("Checker", &TutorialStepData::Checker)
            .Field("Activities", &TutorialStepData::Activities)
            .Field("Step", &TutorialStepData::Step)
            .Field("Description", &TutorialStepData::Description)
            .Field("IsVisible", &TutorialStepData::IsVisible);
    }
};

}  // namespace tobrins::tutorial
