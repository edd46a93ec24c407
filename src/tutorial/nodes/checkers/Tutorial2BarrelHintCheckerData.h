#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"
#include "tutorial/graph/TutorialSequenceReference.h"

namespace tobrins::tutorial {

// Passes while its child holds, once the sequence Sequence was active together with it.
struct Tutorial2BarrelHintCheckerData : TutorialCheckerData {
    TutorialSequenceReference Sequence;
    // The child checker; only asked, never initialised.
    SerializableGuid Checker;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial2BarrelHintCheckerData>& type) {
        type.Name("Tutorial2BarrelHintCheckerData")
            .Base<TutorialCheckerData>()
            .Field("Sequence", &Tutorial2BarrelHintCheckerData::Sequence)
            .Field("Checker", &Tutorial2BarrelHintCheckerData::Checker);
    }
};

}  // namespace tobrins::tutorial
