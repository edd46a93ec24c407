/*
 * Describes a record that pairs a checkpoint group with the marker to compare against, and
 * registers both for reflection.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckPointGroup.h"
#include "tutorial/graph/TutorialCheckPointMarker.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the last checkpoint saved in Group is CheckPointMarker.
struct TutorialCheckpointCheckerData : TutorialCheckerData {
    TutorialCheckPointGroup Group;
    TutorialCheckPointMarker CheckPointMarker;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialCheckpointCheckerData>& type) {
        // The registered names are strings of their own: renaming a member does not change them,
        // and each must stay paired with its member pointer.
        type.Name("TutorialCheckpointCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Group", &TutorialCheckpointCheckerData::Group)
            .Field("CheckPointMarker", &TutorialCheckpointCheckerData::CheckPointMarker);
    }
};

}  // namespace tobrins::tutorial
