#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace tobrins::userdata {

// One saved file of a directory that goes into a server profile.
class UserDataFileInfo {
public:
    UserDataFileInfo(std::filesystem::path path, std::string fileName, std::string directoryName)
        : filePath_(std::move(path)),
          fileName_(std::move(fileName)),
          directoryName_(std::move(directoryName)) {}

    const std::filesystem::path& FilePath() const { return filePath_; }
    // The name with its extension.
    const std::string& FileName() const { return fileName_; }
    // The name of the directory that holds it.
    const std::string& DirectoryName() const { return directoryName_; }

private:
    std::filesystem::path filePath_;
    std::string fileName_;
    std::string directoryName_;
};

}  // namespace tobrins::userdata
