#pragma once

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::startup {

// The popup view templates the game builds, under the keys the modes' popup tables name.
// The table lives with the roots, which may include every popup, so the popup framework includes none.
struct PopupViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::startup
