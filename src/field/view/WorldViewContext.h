#pragma once

#include <memory>

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
class ChestsConfig;
class WorkersAbTestService;
}  // namespace tobrins::config
namespace tobrins::platform::engine {
class Scene;
}
namespace tobrins::field {
class WorldEntityContainer;
}

namespace tobrins::field::view {

class EnvironmentOptimizations;

// What a world view is made with besides its templates.
struct WorldViewContext {
    std::shared_ptr<const common::ISpriteProvider> Sprites;
    // None: every tobrin takes the first look.
    const config::WorkersAbTestService* WorkersAbTest = nullptr;
    // None: every chest shows the placeholder.
    const config::ChestsConfig* Chests = nullptr;
    // The views go under its containers; without one they are roots of the scene.
    field::WorldEntityContainer* Container = nullptr;
    platform::engine::Scene* RootScene = nullptr;
    // None: the decorations are drawn one by one.
    EnvironmentOptimizations* Environment = nullptr;
};

}  // namespace tobrins::field::view
