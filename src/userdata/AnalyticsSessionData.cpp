#include "userdata/AnalyticsSessionData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path AnalyticsSessionData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string AnalyticsSessionData::FileName() const {
    return std::string(common::Constants::Paths::Data::AnalyticsSessionData);
}

const platform::json::JsonSettings& AnalyticsSessionData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AnalyticsSessionData)
