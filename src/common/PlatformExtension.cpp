/*
 * Forwards quitting and diagnostic logging to the engine and logger, and rethrows exceptions from
 * a detached, delayed task.
 */
#include "common/PlatformExtension.h"

#include "common/Constants.h"
#include "platform/engine/Application.h"
#include "platform/log/Logger.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"

namespace tobrins::common {
namespace {

constexpr double kRaiseDelaySeconds = 0.5;

// Takes the exception by value so that the coroutine holds its own copy after ThrowException has
// returned.
platform::task::Task<> RaiseLater(std::exception_ptr exception) {
    co_await platform::task::Delay(kRaiseDelaySeconds, platform::task::DelayType::Realtime);
    std::rethrow_exception(exception);
}

}  // namespace

void PlatformExtension::QuitGame() {
    platform::engine::Application::Quit();
}

void PlatformExtension::AuthorizationDiagnosticLogError(std::string_view message) {
    platform::log::Logger::Error("{} {}", Constants::Logs::AuthorizationDiagnosticsLog, message);
}

void PlatformExtension::ThrowException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined behaviour, so it must stop here.
    if (!exception) {
        return;
    }
    // An unobserved failure of a forgotten task is logged when the task ends.
    RaiseLater(std::move(exception)).Forget();
}

}  // namespace tobrins::common
