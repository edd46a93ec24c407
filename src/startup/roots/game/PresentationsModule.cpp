/*
 * Creates the level's entity presentation and its environment optimizations from what the other
 * scene modules offer, and keeps both for as long as the module lives.
 */
#include "startup/roots/game/PresentationsModule.h"

#include "field/WorldEntityContainer.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EnvironmentOptimizations.h"
#include "platform/engine/GameObject.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/project/PlatformModule.h"

#include <memory>

namespace tobrins::startup {

PresentationsModule::PresentationsModule(GameContext& ctx) : ctx_(ctx) {}

PresentationsModule::~PresentationsModule() = default;

void PresentationsModule::BindPresentations() {
    entityWorldPresentation_ = std::make_unique<field::view::EntityWorldPresentation>(
        ctx_.EntityViews().EntityWorldViewSpawner(), ctx_.Field().EntityStateChanged(),
        &ctx_.Parent().Platform().WorkersAbTestService());
    // The entity container may be absent or may have no walls; in both cases the optimizations get
    // the scene's owner object instead, so they are built either way.
    platform::engine::GameObject* walls =
        ctx_.EntityViews().FindWorldEntityContainer() != nullptr
            ? ctx_.EntityViews().FindWorldEntityContainer()->WallsContainer()
            : nullptr;
    environmentOptimizations_ =
        std::make_unique<field::view::EnvironmentOptimizations>(walls != nullptr ? *walls : ctx_.Owner());
}

}  // namespace tobrins::startup
