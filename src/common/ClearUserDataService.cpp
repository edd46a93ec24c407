/*
 * Empties the game's data directory, either entirely apart from a skip list or only for
 * directories named by the caller. Both ways list the direct children of the root, filter them by
 * name and delete one entry at a time. The first failed deletion ends the run with false, and what
 * was deleted before it stays deleted.
 */
#include "common/ClearUserDataService.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"

namespace tobrins::common {
namespace {

namespace fs = std::filesystem;
using platform::device::DataDirectory;
using platform::device::FileSystem;

// Written by platform/device/Preferences beside the saved records.
constexpr std::string_view kPreferencesFileName = "preferences.json";

bool DeleteDirectoryEntry(const fs::path& path) {
    // The overload with an error code keeps a failed status query from throwing; the path then
    // does not count as a link and goes to DeleteDirectory.
    std::error_code error;
    // A link to a directory elsewhere goes, never what it points to.
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        return FileSystem::DeleteFile(path);
    }
    return FileSystem::DeleteDirectory(path);
}

}  // namespace

bool ClearUserDataService::ClearData(const std::vector<std::string>& skipDirectoryNames,
                                     const std::vector<std::string>& skipFileNames) {
    const fs::path root = DataDirectory::Directory();
    for (const fs::path& directory : FileSystem::ListDirectories(root)) {
        if (CheckPresence(skipDirectoryNames, directory.filename().string())) {
            continue;
        }
        if (!DeleteDirectoryEntry(directory)) {
            return false;
        }
    }
    for (const fs::path& file : FileSystem::ListFiles(root)) {
        const std::string name = file.filename().string();
        // The preferences file stays whatever the skip list holds, and its name is compared whole.
        if (name == kPreferencesFileName || CheckPresence(skipFileNames, name)) {
            continue;
        }
        if (!FileSystem::DeleteFile(file)) {
            return false;
        }
    }
    return true;
}

bool ClearUserDataService::CheckPresence(const std::vector<std::string>& sourceNames,
                                         std::string_view targetName) {
    // A skip name matches anywhere inside the target: "level" keeps "level.json" and "level_old"
    // alike. DeleteTargetDirectories compares whole names instead.
    return std::any_of(sourceNames.begin(), sourceNames.end(), [targetName](const std::string& name) {
        return targetName.find(name) != std::string_view::npos;
    });
}

bool ClearUserDataService::DeleteTargetDirectories(const std::vector<std::string>& directoryNames) {
    const fs::path root = DataDirectory::Directory();
    for (const fs::path& directory : FileSystem::ListDirectories(root)) {
        const std::string name = directory.filename().string();
        if (std::find(directoryNames.begin(), directoryNames.end(), name) == directoryNames.end()) {
            continue;
        }
        if (!DeleteDirectoryEntry(directory)) {
            return false;
        }
    }
    return true;
}

}  // namespace tobrins::common
