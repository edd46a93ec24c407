#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Gives free time potions of a shop slot.
struct AddFreeTimePotionsActivityData : TutorialActivityData {
    std::int32_t Count = 0;
    // The shop slot of the potions.
    std::string SlotId;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddFreeTimePotionsActivityData>& type) {
        type.Name("AddFreeTimePotionsActivityData")
            .Base<TutorialActivityData>()
            .Field("Count", &AddFreeTimePotionsActivityData::Count)
            .Field("SlotId", &AddFreeTimePotionsActivityData::SlotId);
    }
};

}  // namespace tobrins::tutorial
