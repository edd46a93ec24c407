/*
 * Deletes saved data in two phases. A public operation first lists the data directory and collects
 * the matching paths, touching nothing; the shared helper then has the saver release all of them
 * in one call and removes them one by one. The two operations differ just in how they pick
 * entries: one takes all but the skipped names, the other only the exact names given.
 */
#include "userdata/ClearUserDataService.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/device/DataDirectory.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Preferences.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {
namespace {

namespace fs = std::filesystem;
using platform::device::DataDirectory;
using platform::device::FileSystem;

// Written by platform/device/Preferences beside the saved records.
constexpr std::string_view kPreferencesFileName = platform::device::Preferences::FileName;

bool DeleteEntry(const fs::path& path) {
    // The error-code overload does not throw. When the status cannot be read, the path does not
    // count as a directory and goes to DeleteFile, whose result then decides.
    std::error_code error;
    // A link to a directory elsewhere goes, never what it points to.
    if (fs::is_directory(fs::symlink_status(path, error))) {
        return FileSystem::DeleteDirectory(path);
    }
    return FileSystem::DeleteFile(path);
}

bool Delete(UserDataSaver& saver, const std::vector<fs::path>& entries) {
    // Nothing to delete counts as success, and the saver is not asked to release anything.
    if (entries.empty()) {
        return true;
    }
    if (!saver.ReleaseFiles(entries)) {
        platform::log::Logger::Error(
            "ClearUserData> the saver's journal cannot give up the files to delete, so that a crash could "
            "bring them back; nothing is deleted");
        return false;
    }
    // all_of ends at the first false, so the entries after a failed one are not tried.
    return std::all_of(entries.begin(), entries.end(), DeleteEntry);
}

}  // namespace

ClearUserDataService::ClearUserDataService(UserDataSaver& saver) : saver_(saver) {}

bool ClearUserDataService::ClearData(const std::vector<std::string>& skipDirectoryNames,
                                     const std::vector<std::string>& skipFileNames) {
    const fs::path root = DataDirectory::Directory();
    std::vector<fs::path> entries;
    // Directories are collected before files and deleted in that order, so a directory that fails
    // leaves all the files in place.
    for (const fs::path& directory : FileSystem::ListDirectories(root)) {
        if (!CheckPresence(skipDirectoryNames, directory.filename().string())) {
            entries.push_back(directory);
        }
    }
    for (const fs::path& file : FileSystem::ListFiles(root)) {
        const std::string name = file.filename().string();
        if (name != kPreferencesFileName && !CheckPresence(skipFileNames, name)) {
            entries.push_back(file);
        }
    }
    return Delete(saver_, entries);
}

bool ClearUserDataService::CheckPresence(const std::vector<std::string>& sourceNames,
                                         std::string_view targetName) {
    return std::any_of(sourceNames.begin(), sourceNames.end(), [targetName](const std::string& name) {
        // With the skip name "log", both "log" and "catalog" are kept. An empty skip name is found
        // in every name and so keeps everything.
        return targetName.find(name) != std::string_view::npos;
    });
}

bool ClearUserDataService::DeleteTargetDirectories(const std::vector<std::string>& directoryNames) {
    const fs::path root = DataDirectory::Directory();
    std::vector<fs::path> entries;
    for (const fs::path& directory : FileSystem::ListDirectories(root)) {
        const std::string name = directory.filename().string();
        // Whole names are compared, unlike in CheckPresence: "log" selects "log" but not
        // "catalog". A requested name without a directory is passed over and does not make the
        // call fail.
        if (std::find(directoryNames.begin(), directoryNames.end(), name) != directoryNames.end()) {
            entries.push_back(directory);
        }
    }
    return Delete(saver_, entries);
}

}  // namespace tobrins::userdata
