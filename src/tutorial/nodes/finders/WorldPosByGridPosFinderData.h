/*
 * Carries a grid cell as plain data for a tutorial finder and describes it to reflection.
 */
#pragma once

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names a fixed cell and its centre.
struct WorldPosByGridPosFinderData : TutorialFinderData {
    common::Int2 GridPos;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<WorldPosByGridPosFinderData>& type) {
        // Names are given as strings, so renaming the member does not rename the registered field.
        type.Name("WorldPosByGridPosFinderData")
            .Base<TutorialFinderData>()
            .Field("GridPos", &WorldPosByGridPosFinderData::GridPos);
    }
};

}  // namespace tobrins::tutorial
