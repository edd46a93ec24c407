#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the view of a card in the open cards window.
struct CardFinderData : TutorialFinderData {
    // A card id.
    std::string Id;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardFinderData>& type) {
        type.Name("CardFinderData").Base<TutorialFinderData>().Field("Id", &CardFinderData::Id);
    }
};

}  // namespace tobrins::tutorial
