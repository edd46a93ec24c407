#pragma once

#include "common/Float2.h"
#include "platform/json/KeptMembers.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"

namespace tobrins::tutorial {

// The base of every node record of a sequence asset. Records are plain data shared with the loaded
// asset; nothing changes them at run time.
struct TutorialObjectData {
    virtual ~TutorialObjectData() = default;

    // The node's place on the editor's canvas; the runtime never reads it.
    common::Float2 Position;
    // The node's identity within its sequence: every port that points at the node holds it.
    SerializableGuid Guid;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialObjectData>& type) {
        // The editor's canvas place is kept in the documents but not read.
        type.Name("TutorialObjectData")
            .TypeAttribute(platform::json::KeptMembers::Keys({"Position"}))
            .Field("Guid", &TutorialObjectData::Guid);
    }
};

}  // namespace tobrins::tutorial
