#pragma once

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the game plays the given event ("Main" for the main game).
struct EventIdCheckerData : TutorialCheckerData {
    std::string EventId;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventIdCheckerData>& type) {
        type.Name("EventIdCheckerData")
            .Base<TutorialCheckerData>()
            .Field("EventId", &EventIdCheckerData::EventId);
    }
};

}  // namespace tobrins::tutorial
