#include "userdata/NotificationsData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path NotificationsData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string NotificationsData::FileName() const {
    return std::string(common::Constants::Paths::Data::NotificationsData);
}

const platform::json::JsonSettings& NotificationsData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
