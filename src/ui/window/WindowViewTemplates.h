#pragma once

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::window {

// The window view templates the game builds, under the keys the modes' window tables name.
struct WindowViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::window
