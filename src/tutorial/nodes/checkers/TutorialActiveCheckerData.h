/*
 * Holds the settings of a checker that watches one sequence and describes them for reflection.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceReference.h"

namespace tobrins::tutorial {

// Passes while the sequence Sequence shows a visible step.
struct TutorialActiveCheckerData : TutorialCheckerData {
    TutorialSequenceReference Sequence;

    // The defaulted parameter makes this a template, so its body is instantiated only where it is
    // used.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialActiveCheckerData>& type) {
        type.Name("TutorialActiveCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Sequence", &TutorialActiveCheckerData::Sequence);
    }
};

}  // namespace tobrins::tutorial
