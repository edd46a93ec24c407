#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Copies a tobrin finder's answer when its step starts and answers with it.
struct Tutorial5v2WorkerActivityData : TutorialActivityData {
    // The tobrin finder copied from.
    SerializableGuid WorkerInput;
    // Where later nodes name this node; not read.
    SerializableGuid WorkerOutput;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Tutorial5v2WorkerActivityData>& type) {
        type.Name("Tutorial5v2WorkerActivityData")
            .Base<TutorialActivityData>()
            .Field("WorkerInput", &Tutorial5v2WorkerActivityData::WorkerInput)
            .Field("WorkerOutput", &Tutorial5v2WorkerActivityData::WorkerOutput);
    }
};

}  // namespace tobrins::tutorial
