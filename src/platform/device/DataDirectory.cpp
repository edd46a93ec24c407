/*
 * Chooses the directory for saved data, creates it on demand and closes it to other users. The
 * choice lives in one process-wide state: SetDirectory only records a path, and the disk is first
 * touched when Directory is called. Without a recorded path, Directory works out the default once
 * and keeps it, so later changes to the environment have no effect until the path is reset.
 */
#include "platform/device/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/device/FileSystem.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::device {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameDirectoryName = "tobrins";

struct State {
    fs::path directory;
    bool created = false;
};

State& TheState() {
    static State state;
    return state;
}

// Returns a copy because getpwuid's result lives in storage that a later call may overwrite.
std::string HomeFromPasswordDatabase() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

// The directory holds the player's progress and the device's credentials: only the user may
// enter it, and nothing in it, an older build's files too, is open to others.
void MakePrivate(const fs::path& directory) {
    std::error_code error;
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) {
        log::FeatureLog("DataDirectory")
            .Warning("cannot make {} private: {}", directory.string(), error.message());
        return;
    }
    constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
    for (auto it = fs::recursive_directory_iterator(directory, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code entryError;
        const fs::file_status status = it->symlink_status(entryError);
        // Links are skipped because setting permissions through one would change its target, which
        // may lie outside the directory.
        if (entryError || fs::is_symlink(status) || (status.permissions() & kOthers) == fs::perms::none) {
            continue;
        }
        // Removes bits instead of setting a mode, so the owner's rights stay as they were: 0644
        // becomes 0600 and 0755 becomes 0700.
        fs::permissions(it->path(), kOthers, fs::perm_options::remove, entryError);
        if (entryError) {
            log::FeatureLog("DataDirectory")
                .Warning("cannot make {} private: {}", it->path().string(), entryError.message());
        }
    }
}

}  // namespace

void DataDirectory::SetDirectory(const fs::path& directory) {
    auto& state = TheState();
    // Makes the next Directory call create the new path and restrict its permissions, even if an
    // earlier one was already prepared.
    state.created = false;
    if (directory.empty()) {
        state.directory.clear();
        return;
    }
    std::error_code error;
    state.directory = fs::absolute(directory, error);
    if (error) {
        state.directory = directory;
    }
    // Works on the text alone, without resolving links: "/home/u/saves/../data" becomes
    // "/home/u/data".
    state.directory = state.directory.lexically_normal();
}

fs::path DataDirectory::Directory() {
    auto& state = TheState();
    if (state.directory.empty()) {
        state.directory = DefaultDirectory();
    }
    if (!state.created) {
        // A failure is logged by FileSystem; the next call tries again, and the writes that
        // follow fail with their own clear messages instead of the game stopping here.
        state.created = FileSystem::CreateDirectories(state.directory);
        // Runs once for each chosen path, since created then stays true until SetDirectory clears
        // it.
        if (state.created) {
            MakePrivate(state.directory);
        }
    }
    return state.directory;
}

fs::path DataDirectory::DefaultDirectory() {
    const char* home = std::getenv("HOME");
    // Declared outside the block so that the pointer taken from c_str() stays valid until the call
    // below. If it is empty, the temporary directory becomes the last resort.
    std::string fallbackHome;
    if (home == nullptr || *home == '\0') {
        fallbackHome = HomeFromPasswordDatabase();
        home = fallbackHome.c_str();
    }
    return DefaultDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

// Tries the XDG value, then home, then the temporary directory. For example, "/data" gives
// "/data/tobrins", while a relative "data" with home "/home/u" gives
// "/home/u/.local/share/tobrins".
fs::path DataDirectory::DefaultDirectoryFor(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && *xdgDataHome != '\0' && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / kGameDirectoryName;
    }
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / kGameDirectoryName;
    }
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    log::FeatureLog("DataDirectory")
        .Warning("no home directory; saved data goes under the temporary directory");
    return (error ? fs::path("/tmp") : temporary) / kGameDirectoryName;
}

}  // namespace tobrins::platform::device
