#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/log/LogLevel.h"

namespace tobrins::app {

// What the command line asks of a run.
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    // Empty: the default data directory of the device layer.
    std::filesystem::path dataDirectory;
    std::filesystem::path contentDirectory;
    // Empty: none. Where a PNG of the last drawn frame goes when the run ends.
    std::filesystem::path screenshot;
    // Empty: none. Where the interface elements of the last frame are written as JSON when the run
    // ends.
    std::filesystem::path uiDump;
    platform::log::LogLevel logLevel = platform::log::LogLevel::Log;
    // The records for chasing a fault too ("--log-level debug").
    bool debugLog = false;
    // The testers' overlays, the frame rate and the build ("--debug-overlays"; always in a
    // development build, never in a normal build without the switch).
    bool debugOverlays = false;
    // The link the game is opened with ("--url"), as a phone opens it from a link.
    std::optional<std::string> url;
};

// Either options to run with, or the exit code to leave with at once (after --help, or after a bad
// argument, whose message CLI11 has already printed).
struct ParsedCommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

// Whether this is a development build (TOBRINS_DEV_BUILD).
bool IsDevelopmentBuild();
// The testers' overlays show in a development build, or with the switch on the command line.
bool DebugOverlaysShown(bool commandLineSwitch, bool developmentBuild);

}  // namespace tobrins::app
