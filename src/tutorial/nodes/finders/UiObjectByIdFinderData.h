#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the UI object marked with a tutorial id.
struct UiObjectByIdFinderData : TutorialFinderData {
    std::string Id;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<UiObjectByIdFinderData>& type) {
        type.Name("UiObjectByIdFinderData")
            .Base<TutorialFinderData>()
            .Field("Id", &UiObjectByIdFinderData::Id);
    }
};

}  // namespace tobrins::tutorial
