#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckerData.h"

namespace tobrins::tutorial {

// Passes once a while of frame time has passed.
struct TimerCheckerData : TutorialCheckerData {
    // How long to wait, in seconds.
    float Timer = 0.0f;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TimerCheckerData>& type) {
        type.Name("TimerCheckerData").Base<TutorialCheckerData>().Field("Timer", &TimerCheckerData::Timer);
    }
};

}  // namespace tobrins::tutorial
