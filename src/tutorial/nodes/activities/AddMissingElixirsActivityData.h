#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Gives what a card still lacks to reach a level: its copies and the elixir.
struct AddMissingElixirsActivityData : TutorialActivityData {
    std::string CardId;
    // The level the card must be able to reach.
    std::int32_t CardLevel = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddMissingElixirsActivityData>& type) {
        type.Name("AddMissingElixirsActivityData")
            .Base<TutorialActivityData>()
            .Field("CardId", &AddMissingElixirsActivityData::CardId)
            .Field("CardLevel", &AddMissingElixirsActivityData::CardLevel);
    }
};

}  // namespace tobrins::tutorial
