/*
 * Builds the scene nodes and spawners that show the field's entities, in one pass that runs from
 * top to bottom. The world container comes first, then the overlay templates, the spawners that
 * use them, the blackout service and last the presentation, which needs the overlay spawner.
 * Assets, the camera and the level's record are passed as callbacks that look them up through the
 * GameContext when called, while the field, the scene and the interface root are read during the
 * bind and must be there already. The callbacks capture this, so the module has to outlive
 * whatever may still call them.
 */
#include "startup/roots/game/EntityViewsModule.h"

#include "common/ISpriteProvider.h"
#include "config/WorkersAbTestService.h"
#include "field/Field.h"
#include "field/WorldEntityContainer.h"
#include "field/view/EntityUIViewProvider.h"
#include "field/view/EntityUiPresentation.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityUiViewTemplates.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PlatformSpawner.h"
#include "field/view/WorldCamera.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/world/Camera.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/ContentModule.h"
#include "startup/roots/project/InterfaceModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/AddressablesService.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/root/UIBlackoutService.h"
#include "ui/root/UIProvider.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tobrins::startup {

EntityViewsModule::EntityViewsModule(GameContext& ctx) : ctx_(ctx) {}

// Defaulted here, where the service headers are included, because the unique_ptr members need
// complete types to delete what they own.
EntityViewsModule::~EntityViewsModule() = default;

// The views of the field's entities: the scene nodes they hang under, the world and overlay view
// spawners with their templates, the ground of the level and the black cover of the interface.
void EntityViewsModule::BindEntityViews() {
    platform::engine::GameObject& world = ctx_.Owner().CreateChild("WorldEntityContainer");
    // The component belongs to the node it is added to, so the module keeps a plain pointer and
    // never deletes it. FindWorldEntityContainer returns null until this line has run.
    worldEntityContainer_ = &world.AddComponent<field::WorldEntityContainer>();
    worldEntityContainer_->SetContainers(&world.CreateChild("WallsContainer"),
                                         &world.CreateChild("CommonContainer"));
    // Created and filled before the overlay spawner below, which receives this same registry by
    // reference.
    entityUiViewTemplates_ = std::make_unique<platform::engine::ViewTemplateRegistry>();
    field::view::EntityUiViewTemplates::Register(*entityUiViewTemplates_);
    entityWorldViewSpawner_ = std::make_unique<field::view::EntityWorldViewSpawner>(
        [this]() -> std::shared_ptr<const field::view::EntityWorldViewProvider> {
            // Asked anew on each call, so the spawner gets the provider that the addressables
            // service holds at that moment, not the one from the time of the bind.
            return ctx_.Parent().Content().AddressablesService().EntityWorldView();
        },
        [this] {
            // The context is put together afresh on each call and mostly borrows: apart from the
            // sprites it carries plain pointers to objects owned elsewhere.
            field::view::WorldViewContext context;
            context.Sprites = ctx_.Parent().Content().AddressablesService().SpriteProvider();
            context.WorkersAbTest = &ctx_.Parent().Platform().WorkersAbTestService();
            context.Chests = &ctx_.Parent().Records().SpecificConfigContainer().Chests;
            context.Container = worldEntityContainer_;
            context.RootScene = &ctx_.Owner().GetScene();
            context.Environment = ctx_.Presentations().FindEnvironmentOptimizations();
            return context;
        },
        ctx_.Field().Field(),
        [this] {
            // Reads the flag from the level's record at call time, so a record changed after the
            // bind is still seen.
            return ctx_.Parent()
                .Records()
                .UserDataContainer()
                .Level()
                .ReadOnly()
                .WasSurpriseActivedOnLevelStart();
        });
    platformSpawner_ = std::make_unique<field::view::PlatformSpawner>(
        ctx_.Field().Field(),
        [this]() -> std::shared_ptr<const field::view::EntityWorldViewProvider> {
            return ctx_.Parent().Content().AddressablesService().EntityWorldView();
        },
        [this]() -> std::shared_ptr<const common::ISpriteProvider> {
            return ctx_.Parent().Content().AddressablesService().SpriteProvider();
        },
        ctx_.Owner().GetScene());
    // The overlay root is fetched right here and not through a callback, so the UIProvider must
    // already be able to supply it.
    entityUiViewSpawner_ = std::make_unique<field::view::EntityUiViewSpawner>(
        ctx_.Field().Field(), ctx_.Parent().Interface().UIProvider().WorldUIRoot(),
        [this]() -> std::shared_ptr<const field::view::EntityUIViewProvider> {
            return ctx_.Parent().Content().AddressablesService().EntityUIView();
        },
        *entityUiViewTemplates_);
    uiBlackoutService_ = std::make_unique<ui::UIBlackoutService>(ctx_.Parent().Interface().UIProvider());
    // EntityUiViewSpawner() is this class's getter, not a new object of that type, so the spawner
    // has to be built before this step.
    entityUiPresentation_ = std::make_unique<field::view::EntityUiPresentation>(
        EntityUiViewSpawner(), [this]() -> const platform::world::Camera* {
            // Without a world camera the callback returns null, so the presentation can be built
            // before the camera is.
            return ctx_.Camera().FindWorldCamera() != nullptr ? &ctx_.Camera().FindWorldCamera()->Camera()
                                                              : nullptr;
        });
}

}  // namespace tobrins::startup
