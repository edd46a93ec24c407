/*
 * Holds one string for TutorialEventActivity, which wraps it unchanged in a TutorialEvent when it
 * is initialized; the reflection name "Message" ties the described field to the member.
 */
#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialActivityData.h"

namespace tobrins::tutorial {

// Publishes a message on the tutorial's event stream.
struct TutorialEventActivityData : TutorialActivityData {
    std::string Message;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialEventActivityData>& type) {
        type.Name("TutorialEventActivityData")
            .Base<TutorialActivityData>()
            .Field("Message", &TutorialEventActivityData::Message);
    }
};

}  // namespace tobrins::tutorial
