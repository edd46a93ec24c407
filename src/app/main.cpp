/*
 * Parses the command line, then either returns its exit code or runs the game with the parsed
 * options.
 */
#include "app/AppOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const auto commandLine = tobrins::app::ParseCommandLine(argc, argv);
    if (!commandLine.options) {
        return commandLine.exitCode;
    }
    return tobrins::app::RunGame(*commandLine.options);
}
