/*
 * Carries no settings of its own, so the registered type name is all that sets it apart from other
 * finder data.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the shop's free-chest offer.
struct FreeChestFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<FreeChestFinderData>& type) {
        type.Name("FreeChestFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
