#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceReference.h"

namespace tobrins::tutorial {

// Passes while a sequence other than CurrentSequence shows a visible step.
struct AnotherTutorialActiveCheckerData : TutorialCheckerData {
    TutorialSequenceReference CurrentSequence;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AnotherTutorialActiveCheckerData>& type) {
        type.Name("AnotherTutorialActiveCheckerData")
            .Base<TutorialCheckerData>()
            .Field("CurrentSequence", &AnotherTutorialActiveCheckerData::CurrentSequence);
    }
};

}  // namespace tobrins::tutorial
