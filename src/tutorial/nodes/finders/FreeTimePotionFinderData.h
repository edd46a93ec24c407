/*
 * Adds no fields to the base finder data; its distinct type and registered name alone say which
 * offer is meant.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the shop's first time-potion offer.
struct FreeTimePotionFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FreeTimePotionFinderData>& type) {
        type.Name("FreeTimePotionFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
