#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace tobrins::field {

// Hands out the two scene nodes the entity views are placed under; the scene's authored data sets
// them.
class WorldEntityContainer : public platform::engine::Behaviour {
public:
    // Parent of the wall views.
    platform::engine::GameObject* WallsContainer() const { return wallsContainer_; }
    // Parent of every other entity view.
    platform::engine::GameObject* CommonContainer() const { return commonContainer_; }

    void SetContainers(platform::engine::GameObject* wallsContainer,
                       platform::engine::GameObject* commonContainer) {
        wallsContainer_ = wallsContainer;
        commonContainer_ = commonContainer;
    }

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

private:
    platform::engine::GameObject* wallsContainer_ = nullptr;
    platform::engine::GameObject* commonContainer_ = nullptr;
};

}  // namespace tobrins::field
