/*
 * Places the record that pairs the main and event balance versions: global directory, file name
 * from the shared path constants, startup JSON settings. The version logic itself sits in the two
 * member types.
 */
#include "userdata/BalanceVersionData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path BalanceVersionData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string BalanceVersionData::FileName() const {
    return std::string(common::Constants::Paths::Data::BalanceVersionData);
}

const platform::json::JsonSettings& BalanceVersionData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
