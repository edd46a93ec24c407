#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "userdata/UserDataFileInfo.h"

namespace tobrins::userdata {

// The saved files of one directory, as a server profile packs them: the ".json" files directly in
// it (the extension compared as it is, so ".JSON" is not one), not those of its subdirectories.
class UserDataDirectoryInfo {
public:
    // A missing directory is described without files (and logged).
    explicit UserDataDirectoryInfo(std::filesystem::path directoryPath);

    const std::filesystem::path& DirectoryPath() const { return directoryPath_; }
    // The directory's own name ("Main", "Event98", or the save directory's name).
    const std::string& DirectoryName() const { return directoryName_; }
    const std::vector<UserDataFileInfo>& FilesInfos() const { return filesInfos_; }

private:
    std::filesystem::path directoryPath_;
    std::string directoryName_;
    std::vector<UserDataFileInfo> filesInfos_;
};

}  // namespace tobrins::userdata
