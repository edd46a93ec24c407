#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableVector2.h"
#include "tutorial/graph/TutorialActivityData.h"
#include "tutorial/view/TutorialSpeaker.h"

namespace tobrins::tutorial {

// Shows a speech bubble.
struct ShowBubbleActivityData : TutorialActivityData {
    // The string-table key of the text.
    std::string TextKey;
    // Only the vertical part is read: the bubble's vertical anchored position.
    SerializableVector2 Offset;
    TutorialSpeaker Speaker = TutorialSpeaker::Original;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShowBubbleActivityData>& type) {
        type.Name("ShowBubbleActivityData")
            .Base<TutorialActivityData>()
            .Field("TextKey", &ShowBubbleActivityData::TextKey)
            .Field("Offset", &ShowBubbleActivityData::Offset)
            .Field("Speaker", &ShowBubbleActivityData::Speaker);
    }
};

}  // namespace tobrins::tutorial
