#pragma once

#include <memory>

namespace tobrins::adventure {
class AdventureResourceProvider;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}

namespace tobrins::ui::adventure {

// What the adventure's world views are built from: the loaded adventure content asset, the view
// templates its keys name (AdventureViewTemplates registers them) and the sprites its names name.
// Any of them may be missing; a view then logs what it lacks and goes on without that part.
struct AdventureVisualResources {
    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> Provider;
    std::shared_ptr<const platform::engine::ViewTemplateRegistry> Templates;
    std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
};

}  // namespace tobrins::ui::adventure
