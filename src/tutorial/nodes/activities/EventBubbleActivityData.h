#pragma once

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Shows a speech bubble with a phrase of the current live event.
struct EventBubbleActivityData : TutorialActivityData {
    // The phrase number among the live event's texts.
    std::int32_t PhraseId = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventBubbleActivityData>& type) {
        type.Name("EventBubbleActivityData")
            .Base<TutorialActivityData>()
            .Field("PhraseId", &EventBubbleActivityData::PhraseId);
    }
};

}  // namespace tobrins::tutorial
