#pragma once

#include <filesystem>

namespace tobrins::platform::device {

// The persistent data directory of the game, where the player's saved records and the
// preferences live. The app sets it from --data-dir; otherwise it follows the XDG convention.
class DataDirectory {
public:
    // An empty path goes back to the default. A relative path is made absolute now, so a later
    // change of the working directory does not move the saved data.
    static void SetDirectory(const std::filesystem::path& directory);

    // The directory, created (with its parents) the first time it is asked for. It is then made
    // private: mode 0700, and group and others lose their rights on everything in it.
    static std::filesystem::path Directory();

    // $XDG_DATA_HOME/tobrins, else ~/.local/share/tobrins.
    static std::filesystem::path DefaultDirectory();
    // The rule behind DefaultDirectory, given the two environment values (null when unset).
    // A relative XDG_DATA_HOME is ignored, as the XDG convention requires.
    static std::filesystem::path DefaultDirectoryFor(const char* xdgDataHome, const char* home);
};

}  // namespace tobrins::platform::device
