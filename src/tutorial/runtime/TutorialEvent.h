#pragma once

#include <string>

namespace tobrins::tutorial {

// A message an activity publishes on its service's tutorial-event stream; the tutorial's
// analytics send it as an event name.
struct TutorialEvent {
    std::string Message;
};

}  // namespace tobrins::tutorial
