#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceReference.h"

namespace tobrins::tutorial {

// Passes while no sequence of lower priority than CurrentSequence shows a visible step, or once the same one
// has shown it for DelaySeconds.
struct IsLowPriorityTutorialsOkCheckerData : TutorialCheckerData {
    TutorialSequenceReference CurrentSequence;
    float DelaySeconds = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IsLowPriorityTutorialsOkCheckerData>& type) {
        type.Name("IsLowPriorityTutorialsOkCheckerData")
            .Base<TutorialCheckerData>()
            .Field("CurrentSequence", &IsLowPriorityTutorialsOkCheckerData::CurrentSequence)
            .Field("DelaySeconds", &IsLowPriorityTutorialsOkCheckerData::DelaySeconds);
    }
};

}  // namespace tobrins::tutorial
