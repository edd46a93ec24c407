#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::field::view {
class EntityWorldPresentation;
class EnvironmentOptimizations;
}  // namespace tobrins::field::view

namespace tobrins::startup {

class GameContext;

// The world presentation and the combining of the level's scenery.
class PresentationsModule final {
public:
    explicit PresentationsModule(GameContext& ctx);
    ~PresentationsModule();
    PresentationsModule(const PresentationsModule&) = delete;
    PresentationsModule& operator=(const PresentationsModule&) = delete;

    void BindPresentations();

    field::view::EntityWorldPresentation& EntityWorldPresentation() const {
        return SceneService(entityWorldPresentation_, "EntityWorldPresentation");
    }
    field::view::EnvironmentOptimizations& EnvironmentOptimizations() const {
        return SceneService(environmentOptimizations_, "EnvironmentOptimizations");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    field::view::EnvironmentOptimizations* FindEnvironmentOptimizations() const {
        return environmentOptimizations_.get();
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<field::view::EntityWorldPresentation> entityWorldPresentation_;
    std::unique_ptr<field::view::EnvironmentOptimizations> environmentOptimizations_;
};

}  // namespace tobrins::startup
