#pragma once

#include <functional>
#include <memory>

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
class Scene;
}  // namespace tobrins::platform::engine
namespace tobrins::field {
class Field;
}

namespace tobrins::field::view {

class CellsView;
class EntityWorldViewProvider;

// The ground of the level under the entity views: the level platform, made anew at each level
// load, and the cell grid, made once and resized to each level.
class PlatformSpawner {
public:
    // Cells of ground beyond the grid on the sides and below, and of surface and sky above it.
    static constexpr int PlatformMargin = 4;
    static constexpr int PlatformAbove = 14;
    // Under the cells, which lie under everything else.
    static constexpr int PlatformSortingOrder = -200;

    using TemplatesSource = std::function<std::shared_ptr<const EntityWorldViewProvider>()>;
    using SpritesSource = std::function<std::shared_ptr<const common::ISpriteProvider>()>;

    PlatformSpawner(const Field& field, TemplatesSource templates, SpritesSource sprites,
                    platform::engine::Scene& scene);
    PlatformSpawner(const PlatformSpawner&) = delete;
    PlatformSpawner& operator=(const PlatformSpawner&) = delete;

    // In the level-loaded sequence.
    void OnLevelLoaded();
    // The platform goes; the cell grid stays.
    void DestroyPlatform();
    void ShowHidePlatform(bool show);

    const CellsView* Cells() const { return cells_; }
    const platform::engine::GameObject* Platform() const;

private:
    void SpreadPlatform(platform::engine::GameObject& platform) const;

    const Field& field_;
    TemplatesSource templates_;
    SpritesSource sprites_;
    platform::engine::Scene& scene_;
    std::weak_ptr<platform::engine::GameObject> platform_;
    std::weak_ptr<platform::engine::GameObject> cellsObject_;
    CellsView* cells_ = nullptr;
};

}  // namespace tobrins::field::view
