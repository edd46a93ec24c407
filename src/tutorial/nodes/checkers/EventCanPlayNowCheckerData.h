#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes while the live event is ready to be played.
struct EventCanPlayNowCheckerData : TutorialCheckerData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EventCanPlayNowCheckerData>& type) {
        type.Name("EventCanPlayNowCheckerData").Base<TutorialCheckerData>();
    }
};

}  // namespace tobrins::tutorial
