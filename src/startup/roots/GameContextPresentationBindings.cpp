/*
 * Creates the scene's world presentation and its environment optimizations, which work on the
 * walls container or, failing that, on the context's owner object.
 */
#include "startup/roots/GameContext.h"

#include <memory>

#include "field/WorldEntityContainer.h"
#include "field/view/EntityWorldPresentation.h"
#include "field/view/EnvironmentOptimizations.h"
#include "platform/engine/GameObject.h"

namespace tobrins::startup {

void GameContext::BindPresentations() {
    entityWorldPresentation_ = std::make_unique<field::view::EntityWorldPresentation>(
        EntityWorldViewSpawner(), EntityStateChanged(), &Parent().WorkersAbTestService());
    platform::engine::GameObject* walls =
        worldEntityContainer_ != nullptr ? worldEntityContainer_->WallsContainer() : nullptr;
    // Owner() steps in both when there is no world container and when the container has no walls.
    environmentOptimizations_ =
        std::make_unique<field::view::EnvironmentOptimizations>(walls != nullptr ? *walls : Owner());
}

}  // namespace tobrins::startup
