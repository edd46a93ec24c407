#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the player's card CardId is at least at CardLevel.
struct CardLevelCheckerData : TutorialCheckerData {
    std::string CardId;
    std::int32_t CardLevel = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardLevelCheckerData>& type) {
        type.Name("CardLevelCheckerData")
            .Base<TutorialCheckerData>()
            .Field("CardId", &CardLevelCheckerData::CardId)
            .Field("CardLevel", &CardLevelCheckerData::CardLevel);
    }
};

}  // namespace tobrins::tutorial
