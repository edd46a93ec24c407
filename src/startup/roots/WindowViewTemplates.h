#pragma once

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::startup {

// The window view templates the game builds, under the keys the modes' window tables name.
// The table lives with the roots, which may include every window, so the window framework includes none.
struct WindowViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::startup
