#pragma once

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::popup {

// The popup view templates the game builds, under the keys the modes' popup tables name.
struct PopupViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::popup
