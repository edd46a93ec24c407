/*
 * Tells the save layer where the unlock-mode record is kept and how it is written: the global
 * directory, a file name from the shared path constants and the startup serializer settings.
 */
#include "userdata/ApproveServiceData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path ApproveServiceData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string ApproveServiceData::FileName() const {
    return std::string(common::Constants::Paths::Data::ApproveServiceData);
}

const platform::json::JsonSettings& ApproveServiceData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
