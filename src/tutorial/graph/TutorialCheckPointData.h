#pragma once

#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckPointBaseData.h"
#include "tutorial/graph/TutorialCheckPointGroup.h"
#include "tutorial/graph/TutorialCheckPointMarker.h"

namespace tobrins::tutorial {

// A point the sequence resumes at once it has been passed.
struct TutorialCheckPointData : TutorialCheckPointBaseData {
    // Input from the steps that register it; not read.
    SerializableGuid StepIn;
    // Activities run once when the sequence resumes here.
    std::vector<SerializableGuid> Restore;
    // Its name keys the saved checkpoints.
    TutorialCheckPointGroup Group;
    // Its name is what is saved; must be set.
    TutorialCheckPointMarker CheckPointMarker;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckPointData>& type) {
        type.Name("TutorialCheckPointData")
            .Base<TutorialCheckPointBaseData>()
            .Field("StepIn", &TutorialCheckPointData::StepIn)
            .Field("Restore", &TutorialCheckPointData::Restore)
            .Field("Group", &TutorialCheckPointData::Group)
            .Field("CheckPointMarker", &TutorialCheckPointData::CheckPointMarker);
    }
};

}  // namespace tobrins::tutorial
