/*
 * Describes the record of a sequence's end node, adding one port to the base fields.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// Reaching it finishes the sequence.
struct TutorialEndData : TutorialObjectData {
    // Not read.
    SerializableGuid Step;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialEndData>& type) {
        // Base names the record that describes Guid, the id by which ports point here.
        type.Name("TutorialEndData").Base<TutorialObjectData>().Field("Step", &TutorialEndData::Step);
    }
};

}  // namespace tobrins::tutorial
