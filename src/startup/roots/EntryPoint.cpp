/*
 * A coroutine carries the boot scene to the game scene: it makes the persistent root object,
 * starts the bootstrap on it, polls that task and then requests the next scene. Start stores the
 * routine in the object and OnDestroy drops it. Failures of the bootstrap meet in one handler,
 * which logs them and may quit.
 */
#include "startup/roots/EntryPoint.h"

#include <exception>
#include <string>
#include <utility>

#include "common/Constants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"
#include "platform/task/Waits.h"

namespace tobrins::startup {

namespace task = platform::task;

namespace {

const platform::log::FeatureLog& EntryPointLog() {
    static const platform::log::FeatureLog log("Startup");
    return log;
}

}  // namespace

task::Task<> EntryPoint::Load() {
    // Tied to this object's life, so the frame waits below do not carry on for a destroyed entry
    // point.
    const task::CancellationToken token = GetCancellationTokenOnDestroy();
    platform::log::Logger::SetFilter(settings_.LogFilter);
    co_await task::NextFrame(token);

    platform::engine::SceneManager& scenes = Owner().GetScene().Manager();
    platform::engine::GameObject& root = Owner().GetScene().CreateGameObject("ProjectContext");
    co_await task::NextFrame(token);

    scenes.DontDestroyOnLoad(root);
    co_await task::NextFrame(token);

    // Calling an empty std::function would throw bad_function_call; this gives a clearer message
    // through the same failure path.
    if (!settings_.Bootstrap) {
        OnStartupFailed(std::make_exception_ptr(std::logic_error("the entry point has nothing to start")));
        co_return;
    }
    try {
        // The call itself can throw before it returns a task, apart from any failure the task
        // reports later, hence two try blocks.
        bootstrap_ = settings_.Bootstrap(root);
    } catch (...) {
        OnStartupFailed(std::current_exception());
        co_return;
    }
    while (!bootstrap_.IsCompleted()) {
        co_await task::NextFrame(token);
    }
    StartupOutcome outcome = StartupOutcome::Completed;
    try {
        // The loop above only learns that the task has ended; a failure inside it surfaces here as
        // an exception.
        outcome = bootstrap_.GetResult();
    } catch (...) {
        OnStartupFailed(std::current_exception());
        co_return;
    }
    // Stopping early is not a failure: the handler is not called, so ExitCodeOnFailure does not
    // apply.
    if (outcome == StartupOutcome::Stopped) {
        EntryPointLog().Log("The start-up ended early; the game scene is not loaded");
        co_return;
    }

    co_await task::NextFrame(token);
    // Set before the load, since this object may be gone by the time the load finishes.
    gameSceneRequested_ = true;
    // The boot scene and this object go with this load.
    co_await scenes.LoadSceneAsync(std::string(common::Constants::SceneId::GameName));
}

void EntryPoint::OnStartupFailed(std::exception_ptr failure) {
    EntryPointLog().Error("The start-up failed: {}", platform::log::DescribeException(failure));
    // Presence decides, not the value: an exit code of 0 still quits.
    if (settings_.ExitCodeOnFailure.has_value()) {
        platform::engine::Application::Quit(*settings_.ExitCodeOnFailure);
    }
}

void EntryPoint::OnDestroy() {
    load_ = {};
}

}  // namespace tobrins::startup
