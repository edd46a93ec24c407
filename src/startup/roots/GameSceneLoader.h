#pragma once

#include <memory>

#include "common/IAsyncInitializable.h"
#include "common/InitialArguments.h"
#include "platform/engine/SceneManager.h"
#include "platform/task/Task.h"

namespace tobrins::startup {

// Loads the game scene "1.Game" in place of whatever is loaded; the scene roots being replaced tear
// down their services on the way.
class GameSceneLoader final : public common::IAsyncInitializable<common::InitialArguments> {
public:
    explicit GameSceneLoader(platform::engine::SceneManager& scenes) : scenes_(scenes) {}

    // Completes once the new scene has been set up; fails when no game scene is registered.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;

private:
    platform::engine::SceneManager& scenes_;
};

}  // namespace tobrins::startup
