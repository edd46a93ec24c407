#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the view of the first rare card in the open cards window.
struct CardRareFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardRareFinderData>& type) {
        type.Name("CardRareFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
