#include "userdata/NotificationsData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path NotificationsData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string NotificationsData::FileName() const {
    return std::string(common::Constants::Paths::Data::NotificationsData);
}

const platform::json::JsonSettings& NotificationsData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::NotificationsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::NotificationsData>;
