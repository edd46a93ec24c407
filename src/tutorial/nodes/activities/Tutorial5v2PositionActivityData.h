#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Copies a cell finder's answer when its step starts and answers with it.
struct Tutorial5v2PositionActivityData : TutorialActivityData {
    // The cell finder copied from.
    SerializableGuid PositionInput;
    // Where later nodes name this node; not read.
    SerializableGuid PositionOutput;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial5v2PositionActivityData>& type) {
        type.Name("Tutorial5v2PositionActivityData")
            .Base<TutorialActivityData>()
            .Field("PositionInput", &Tutorial5v2PositionActivityData::PositionInput)
            .Field("PositionOutput", &Tutorial5v2PositionActivityData::PositionOutput);
    }
};

}  // namespace tobrins::tutorial
