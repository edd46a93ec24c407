#include "ui/window/events/RatingSectionParts.h"

#include <vector>

namespace tobrins::ui::window::events::ratingparts {

void DestroyChildren(platform::engine::GameObject& parent) {
    // A copy: destroying takes a child out of the list it is walked in.
    const std::vector<platform::engine::GameObject*> children = parent.Children();
    for (platform::engine::GameObject* child : children) {
        if (child != nullptr && !child->IsDestroyed()) {
            platform::engine::Destroy(*child);
        }
    }
}

}  // namespace tobrins::ui::window::events::ratingparts
