/*
 * Copies one value from the loaded application config to the engine and switches multi-touch off.
 * Initialize is a plain function, not a coroutine, so it does its work during the call and hands
 * back a task that is already settled.
 */
#include "startup/roots/ApplicationLoader.h"

#include <exception>
#include <stdexcept>

#include "config/AppConfig.h"
#include "platform/engine/Application.h"
#include "platform/input/PointerDevice.h"
#include "state/GlobalAppConfigsContainer.h"

namespace tobrins::startup {

ApplicationLoader::ApplicationLoader(const state::GlobalAppConfigsContainer& appConfig)
    : appConfig_(appConfig) {}

platform::task::Task<> ApplicationLoader::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    const std::shared_ptr<config::AppConfig>& app = appConfig_.App();
    // A missing config is reported through the returned task instead of being thrown at the call,
    // and neither setting has been touched by then.
    if (app == nullptr) {
        return platform::task::Task<>::FromException(
            std::make_exception_ptr(std::logic_error("the application config is not loaded")));
    }
    platform::engine::Application::SetTargetFrameRate(app->TargetFps);
    platform::input::PointerDevice::SetMultiTouchEnabled(false);
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::startup
