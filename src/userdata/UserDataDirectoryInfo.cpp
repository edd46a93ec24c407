/*
 * Describes one directory of saved files: the constructor works out the directory's own name first
 * and then lists the files, because each file entry is given that name.
 */
#include "userdata/UserDataDirectoryInfo.h"

#include <utility>

#include "platform/device/FileSystem.h"

namespace tobrins::userdata {

UserDataDirectoryInfo::UserDataDirectoryInfo(std::filesystem::path directoryPath)
    : directoryPath_(std::move(directoryPath)) {
    // Works on the text alone: "save/Event98/../Main" gives "Main" without asking the disk.
    std::filesystem::path normal = directoryPath_.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path()) {
        normal = normal.parent_path();  // "Main/" names "Main"
    }
    directoryName_ = normal.filename().string();
    for (const std::filesystem::path& file :
         platform::device::FileSystem::ListFiles(directoryPath_, ".json")) {
        filesInfos_.emplace_back(file, file.filename().string(), directoryName_);
    }
}

}  // namespace tobrins::userdata
