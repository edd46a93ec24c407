#include "userdata/RemoteActionsControlData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path RemoteActionsControlData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string RemoteActionsControlData::FileName() const {
    return std::string(common::Constants::Paths::Data::RemoteActionsControl);
}

const platform::json::JsonSettings& RemoteActionsControlData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
