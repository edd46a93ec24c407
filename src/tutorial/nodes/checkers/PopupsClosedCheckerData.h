/*
 * Describes a condition without settings of its own: the reflection builder gets just a type name
 * and the base, with no fields.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while no popup is open.
struct PopupsClosedCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PopupsClosedCheckerData>& type) {
        type.Name("PopupsClosedCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
