#pragma once

#include <optional>
#include <string>

#include "platform/reactive/Observable.h"

namespace tobrins::platform::engine {

// The process-wide quit request. The game asks to quit from a few flows; the main loop finishes
// the frame it is in and stops with the exit code. Quit may be called from a signal handler.
class Application {
public:
    // The first request's code wins; later requests change nothing.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    // 0 until a quit is requested.
    static int ExitCode();
    // Forgets the request, for a new run in the same process (tests).
    static void ResetQuitRequest();

    // The frame rate a paced (windowed) run aims at; a rate that is not positive means no cap.
    static constexpr int kDefaultTargetFrameRate = 60;
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The link the application was opened with (the command line's, on the desktop); none when
    // it was opened plainly. Main thread only, like the two below.
    static const std::optional<std::string>& AbsoluteUrl();
    static void SetAbsoluteUrl(std::optional<std::string> url);
    // A link activated while the application runs, delivered to the current subscribers.
    static void ActivateDeepLink(const std::string& url);
    static reactive::Observable<std::string> DeepLinkActivated();
};

}  // namespace tobrins::platform::engine
