/*
 * Adds the component only after the shared frame is on the object, so the frame's parts already
 * exist.
 */
#include "ui/window/loading/EventLoadingWindowProvider.h"

#include "platform/engine/GameObject.h"

namespace tobrins::ui::window::loading {

EventLoadingWindowProvider& EventLoadingWindowProvider::Build(platform::engine::GameObject& root) {
    BuildFrame(root);
    return root.AddComponent<EventLoadingWindowProvider>();
}

}  // namespace tobrins::ui::window::loading
