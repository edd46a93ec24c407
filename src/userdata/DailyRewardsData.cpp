/*
 * Tells the saving code where the daily-reward record is stored and how it is serialized: the
 * global save directory, a fixed file name and the default global settings.
 */
#include "userdata/DailyRewardsData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path DailyRewardsData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string DailyRewardsData::FileName() const {
    return std::string(common::Constants::Paths::Data::DailyRewardsData);
}

const platform::json::JsonSettings& DailyRewardsData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata
