#pragma once

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::window::minigames::storage {

// The view templates of the storage game under the keys its content bundle names: the
// visualisation (with its crate, ultimate prize element and window inside) and the three prize
// views (a picture, a dynamite, a dynamite bundle).
struct StorageMiniGameViewTemplates {
    static void Register(platform::engine::ViewTemplateRegistry& registry);
};

}  // namespace tobrins::ui::window::minigames::storage
