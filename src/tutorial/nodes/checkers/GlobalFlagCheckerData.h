/*
 * Carries the flag's name and describes itself to the reflection builder by string names.
 */
#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the tutorial flag FlagName is set.
struct GlobalFlagCheckerData : TutorialCheckerData {
    std::string FlagName;

    // Being a template, Describe is instantiated only where something uses it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalFlagCheckerData>& type) {
        type.Name("GlobalFlagCheckerData")
            .Base<TutorialCheckerData>()
            .Field("FlagName", &GlobalFlagCheckerData::FlagName);
    }
};

}  // namespace tobrins::tutorial
