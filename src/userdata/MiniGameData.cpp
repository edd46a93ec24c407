/*
 * Places this record's file in the event directory under a name from the shared constants, and
 * picks the startup serializer settings where MiscData picks the common ones.
 */
#include "userdata/MiniGameData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path MiniGameData::DirectoryPath() const {
    return UserDataSaver::EventDirectoryPath();
}

std::string MiniGameData::FileName() const {
    return std::string(common::Constants::Paths::Data::MiniGameData);
}

const platform::json::JsonSettings& MiniGameData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
