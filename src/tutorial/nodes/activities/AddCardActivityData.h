#pragma once

#include <cstdint>

#include "common/CardType.h"
#include "common/CardTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Gives the player copies of the first configured card of a kind.
struct AddCardActivityData : TutorialActivityData {
    common::CardType CardType = common::CardType::FirstShaftManager;
    // The number of copies.
    std::int32_t Value = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddCardActivityData>& type) {
        type.Name("AddCardActivityData")
            .Base<TutorialActivityData>()
            .Field("CardType", &AddCardActivityData::CardType)
            .Field("Value", &AddCardActivityData::Value);
    }
};

}  // namespace tobrins::tutorial
