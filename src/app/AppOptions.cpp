/*
 * Turns the command line into AppOptions or an exit code. The options are bound to local
 * variables, which CLI11 fills during the parse and which are copied into the result only once it
 * has succeeded. Frames, seconds and url are set only when their option was given, so an absent
 * one stays distinct from a zero or empty value. The content directory and the log level are
 * normalized last, and the debug overlays also depend on the kind of build.
 */
#include "app/AppOptions.h"

#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

namespace tobrins::app {
namespace {

// CLI11's own number range check prints the whole range of a double; this one says what is wrong.
CLI::Validator NotNegative() {
    // CLI11 takes an empty result as acceptance and any other text as the error message.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            try {
                std::size_t used = 0;
                const double value = std::stod(text, &used);
                // std::stod stops at the first character it cannot use, so "12abc" gives 12 with
                // used at 2 of 5 characters and is refused here.
                if (used != text.size()) {
                    return "not a number: " + text;
                }
                return value < 0.0 ? "must not be negative: " + text : std::string();
            } catch (const std::exception&) {
                // std::stod throws for text with no leading number and for one outside the range
                // of a double; both get this message.
                return "not a number: " + text;
            }
        },
        "");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    using platform::log::LogLevel;

    AppOptions options;
    options.contentDirectory = TOBRINS_DEFAULT_CONTENT_DIR;
    std::int64_t frames = 0;
    double seconds = 0.0;
    std::string dataDirectory;
    std::string screenshot;
    std::string uiDump;
    // Starts from the default so that capture_default_str can show it in the help. The directory
    // check runs on a value given by the user, not on this default.
    std::string contentDirectory = options.contentDirectory.string();

    CLI::App cli("tobrins: an idle mining and merge game", "tobrins");
    cli.add_flag("--headless", options.headless,
                 "No window, even when a display exists; with --frames or --seconds the frames are "
                 "simulated as fast as possible, else the game plays in real time");
    auto* framesOption =
        cli.add_option("--frames", frames, "Stop after N frames")->check(NotNegative())->type_name("N");
    auto* secondsOption =
        cli.add_option("--seconds", seconds,
                       "Play S seconds of game time, then quit, saving the player's records")
            ->check(NotNegative())
            ->type_name("S");
    cli.add_option("--data-dir", dataDirectory,
                   "Where the player's saved data lives (default: $XDG_DATA_HOME/tobrins, else "
                   "~/.local/share/tobrins)")
        ->type_name("DIR");
    cli.add_option("--content", contentDirectory, "The content pack")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--screenshot", screenshot, "When the run ends, write a PNG of the last drawn frame")
        ->type_name("FILE");
    cli.add_option("--ui-dump", uiDump,
                   "When the run ends, write every visible interface element (path, screen rectangle, "
                   "sprite, shown text) as JSON")
        ->type_name("FILE");
    std::string url;
    auto* urlOption =
        cli.add_option("--url", url, "Open the game with this link, as from a link on the phone")
            ->type_name("URL");
    bool debugOverlaysSwitch = false;
    // "--fps-overlay" is the switch's older name, kept for the scripts that use it.
    cli.add_flag("--debug-overlays,--fps-overlay", debugOverlaysSwitch,
                 "Show the testers' overlays: the frame rate, the build and the balance versions");
    // "debug" is the log level with the debug records added.
    const std::map<std::string, LogLevel> levels{{"debug", LogLevel::Log},
                                                 {"log", LogLevel::Log},
                                                 {"warning", LogLevel::Warning},
                                                 {"error", LogLevel::Error},
                                                 {"exception", LogLevel::Exception}};
    std::string level = "log";
    // A check does not rewrite the value, so level keeps the user's spelling, such as "WARNING".
    cli.add_option("--log-level", level, "The lowest level written to the log")
        ->check(CLI::IsMember(levels, CLI::ignore_case).description(""))
        ->type_name("debug|log|warning|error|exception")
        ->capture_default_str();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The exit call prints the help or the error message and returns the code: 0 for --help,
        // nonzero for a bad argument. The empty options tell the caller to leave instead of
        // starting a run.
        return ParsedCommandLine{std::nullopt, cli.exit(error)};
    }

    // Counting the uses of the option tells "--frames 0", a limit of 0, from no limit at all.
    if (framesOption->count() > 0) {
        options.frames = frames;
    }
    if (secondsOption->count() > 0) {
        options.seconds = seconds;
    }
    if (urlOption->count() > 0) {
        options.url = url;
    }
    options.dataDirectory = dataDirectory;
    options.screenshot = screenshot;
    options.uiDump = uiDump;
    // Absolute now, so a later change of the working directory cannot move the content pack.
    std::error_code error;
    // The normalization works on the text alone: from /home/game, "packs/../content" becomes
    // "/home/game/content". If the absolute path cannot be formed, error is set and the path is
    // kept as it was given.
    options.contentDirectory = std::filesystem::absolute(contentDirectory, error).lexically_normal();
    if (error) {
        options.contentDirectory = contentDirectory;
    }
    // The keys are lower case, so "WARNING" has to be lowered before the lookup. The check above
    // has already refused unknown names, for which at would throw.
    options.logLevel = levels.at(CLI::detail::to_lower(level));
    // "debug" and "log" map to the same LogLevel, so only the name can tell them apart.
    options.debugLog = CLI::detail::to_lower(level) == "debug";
    options.debugOverlays = DebugOverlaysShown(debugOverlaysSwitch, IsDevelopmentBuild());
    return ParsedCommandLine{options, 0};
}

bool IsDevelopmentBuild() {
#if TOBRINS_DEV_BUILD
    return true;
#else
    return false;
#endif
}

// Takes the build kind as a parameter instead of asking for it, so both kinds can be tried in one
// build. A normal build without the switch is the one case that gives false.
bool DebugOverlaysShown(bool commandLineSwitch, bool developmentBuild) {
    return commandLineSwitch || developmentBuild;
}

}  // namespace tobrins::app
