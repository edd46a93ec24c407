#pragma once

#include <functional>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/task/Task.h"
#include "startup/roots/StartupSequence.h"

namespace tobrins::startup {

// The one object of the boot scene "0.Bootstrap": it makes the object of the global root, keeps it
// across scene loads, lets the root start every global service while the loading window shows the
// progress, and once that has succeeded loads the game scene "1.Game", one step a frame.
class EntryPoint final : public platform::engine::Behaviour {
public:
    struct Settings {
        // From the first step on, messages below this level are dropped.
        platform::log::LogLevel LogFilter = platform::log::LogLevel::Warning;
        // Builds the global root on the object made for it and returns its start-up.
        std::function<platform::task::Task<StartupOutcome>(platform::engine::GameObject& rootObject)>
            Bootstrap;
        // When set, a start-up that fails quits the application with this code; otherwise the boot
        // scene stays with its loading window.
        std::optional<int> ExitCodeOnFailure;
    };

    explicit EntryPoint(Settings settings) : settings_(std::move(settings)) {}

    // True once the routine has asked for the game scene.
    bool IsGameSceneRequested() const { return gameSceneRequested_; }

protected:
    void Start() override { load_ = Load(); }
    void OnDestroy() override;

private:
    platform::task::Task<> Load();
    void OnStartupFailed(std::exception_ptr failure);

    Settings settings_;
    bool gameSceneRequested_ = false;
    platform::task::Task<StartupOutcome> bootstrap_;
    platform::task::Task<> load_;
};

}  // namespace tobrins::startup
