#pragma once

#include "ui/window/loading/AbstractLoadingWindow.h"

namespace tobrins::ui::window::loading {

// The reload window of the live events: the frame only, with the event's name and picture.
class EventLoadingWindowProvider : public AbstractLoadingWindow {
public:
    static EventLoadingWindowProvider& Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::window::loading
