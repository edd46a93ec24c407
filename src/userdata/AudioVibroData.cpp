/*
 * Places the sound-switch record on disk: the directory comes from UserDataSaver, the name from
 * the shared path constants, and the JSON settings are the startup defaults, handed out by
 * reference.
 */
#include "userdata/AudioVibroData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path AudioVibroData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string AudioVibroData::FileName() const {
    return std::string(common::Constants::Paths::Data::AudioVibroData);
}

const platform::json::JsonSettings& AudioVibroData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
