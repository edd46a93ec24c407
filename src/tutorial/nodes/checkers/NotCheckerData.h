#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes when its one child does not.
struct NotCheckerData : TutorialCheckerData {
    // The child checker.
    SerializableGuid Checker;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<NotCheckerData>& type) {
        type.Name("NotCheckerData").Base<TutorialCheckerData>().Field("Checker", &NotCheckerData::Checker);
    }
};

}  // namespace tobrins::tutorial
