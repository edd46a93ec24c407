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

std::string HomeFromPasswordDatabase() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

}  // namespace

void DataDirectory::SetDirectory(const fs::path& directory) {
    auto& state = TheState();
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
    }
    return state.directory;
}

fs::path DataDirectory::DefaultDirectory() {
    const char* home = std::getenv("HOME");
    std::string fallbackHome;
    if (home == nullptr || *home == '\0') {
        fallbackHome = HomeFromPasswordDatabase();
        home = fallbackHome.c_str();
    }
    return DefaultDirectoryFor(std::getenv("XDG_DATA_HOME"), home);
}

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
