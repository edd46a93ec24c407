/*
 * Keeps the process-wide state that Application's static methods read and write. The quit flag,
 * exit code and frame rate are atomics, while the opening link and the deep-link stream sit in
 * function-local statics, each built on first use. Quit records a request that the getters report
 * until ResetQuitRequest clears flag and code together.
 */
#include "platform/engine/Application.h"

#include <atomic>
#include <utility>

#include "platform/reactive/Subject.h"

namespace tobrins::platform::engine {
namespace {

// Lock-free atomics keep Quit safe to call from a signal handler.
std::atomic<bool> quitRequested{false};
std::atomic<int> exitCode{0};
std::atomic<int> targetFrameRate{Application::kDefaultTargetFrameRate};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

std::optional<std::string>& ApplicationAbsoluteUrl() {
    static std::optional<std::string> url;
    return url;
}

reactive::Subject<std::string>& ApplicationDeepLinks() {
    static reactive::Subject<std::string> links;
    return links;
}

}  // namespace

void Application::Quit(int code) {
    bool expected = false;
    // The exchange succeeds only while the flag is still false, so after Quit(3) a later Quit(0)
    // fails here and ExitCode stays 3.
    if (quitRequested.compare_exchange_strong(expected, true)) {
        exitCode.store(code);
    }
}

bool Application::IsQuitRequested() {
    return quitRequested.load();
}

int Application::ExitCode() {
    return exitCode.load();
}

int Application::TargetFrameRate() {
    return targetFrameRate.load();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Stored as given, without clamping, since zero and negative rates carry a meaning.
    targetFrameRate.store(framesPerSecond);
}

const std::optional<std::string>& Application::AbsoluteUrl() {
    return ApplicationAbsoluteUrl();
}

void Application::SetAbsoluteUrl(std::optional<std::string> url) {
    ApplicationAbsoluteUrl() = std::move(url);
}

void Application::ActivateDeepLink(const std::string& url) {
    ApplicationDeepLinks().OnNext(url);
}

reactive::Observable<std::string> Application::DeepLinkActivated() {
    return ApplicationDeepLinks();
}

void Application::ResetQuitRequest() {
    quitRequested.store(false);
    exitCode.store(0);
}

}  // namespace tobrins::platform::engine
