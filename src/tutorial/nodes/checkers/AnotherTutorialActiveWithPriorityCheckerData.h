#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceReference.h"

namespace tobrins::tutorial {

// Passes while a sequence of higher priority than CurrentSequence shows a visible step.
struct AnotherTutorialActiveWithPriorityCheckerData : TutorialCheckerData {
    TutorialSequenceReference CurrentSequence;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AnotherTutorialActiveWithPriorityCheckerData>& type) {
        type.Name("AnotherTutorialActiveWithPriorityCheckerData")
            .Base<TutorialCheckerData>()
            .Field("CurrentSequence", &AnotherTutorialActiveWithPriorityCheckerData::CurrentSequence);
    }
};

}  // namespace tobrins::tutorial
