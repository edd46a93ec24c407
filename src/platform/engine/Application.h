#pragma once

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

    // The frame rate a real-time frame loop aims for, set by the game from its application config;
    // 0 (the start) or below leaves the loop at its own default. Simulated runs ignore it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
};

}  // namespace tobrins::platform::engine
