#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::field {
class WorldEntityContainer;
}  // namespace tobrins::field
namespace tobrins::field::view {
class EntityUiPresentation;
class EntityUiViewSpawner;
class EntityWorldViewSpawner;
class PlatformSpawner;
}  // namespace tobrins::field::view
namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::ui {
class UIBlackoutService;
}  // namespace tobrins::ui

namespace tobrins::startup {

class GameContext;

// The views of the entities, their templates, the ground of the level and the interface cover.
class EntityViewsModule final {
public:
    explicit EntityViewsModule(GameContext& ctx);
    ~EntityViewsModule();
    EntityViewsModule(const EntityViewsModule&) = delete;
    EntityViewsModule& operator=(const EntityViewsModule&) = delete;

    void BindEntityViews();

    field::view::EntityUiViewSpawner& EntityUiViewSpawner() const {
        return SceneService(entityUiViewSpawner_, "EntityUiViewSpawner");
    }
    // The entity views, their templates and the ground of the level.
    field::view::EntityWorldViewSpawner& EntityWorldViewSpawner() const {
        return SceneService(entityWorldViewSpawner_, "EntityWorldViewSpawner");
    }
    field::view::PlatformSpawner& PlatformSpawner() const {
        return SceneService(platformSpawner_, "PlatformSpawner");
    }
    field::WorldEntityContainer& WorldEntityContainer() const {
        return SceneService(worldEntityContainer_, "WorldEntityContainer");
    }
    ui::UIBlackoutService& UIBlackoutService() const {
        return SceneService(uiBlackoutService_, "UIBlackoutService");
    }
    field::view::EntityUiPresentation& EntityUiPresentation() const {
        return SceneService(entityUiPresentation_, "EntityUiPresentation");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    field::WorldEntityContainer* FindWorldEntityContainer() const { return worldEntityContainer_; }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<field::view::EntityUiViewSpawner> entityUiViewSpawner_;
    // The entity views: the overlay templates, the world view spawner, the ground of the level and
    // the scene nodes the world views hang under (on this root's object).
    std::unique_ptr<platform::engine::ViewTemplateRegistry> entityUiViewTemplates_;
    std::unique_ptr<field::view::EntityWorldViewSpawner> entityWorldViewSpawner_;
    std::unique_ptr<field::view::PlatformSpawner> platformSpawner_;
    field::WorldEntityContainer* worldEntityContainer_ = nullptr;
    std::unique_ptr<ui::UIBlackoutService> uiBlackoutService_;
    std::unique_ptr<field::view::EntityUiPresentation> entityUiPresentation_;
};

}  // namespace tobrins::startup
