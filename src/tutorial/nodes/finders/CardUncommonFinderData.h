#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the view of the first uncommon card in the open cards window.
struct CardUncommonFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardUncommonFinderData>& type) {
        type.Name("CardUncommonFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
