#include "userdata/RemoteActionsControlData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path RemoteActionsControlData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string RemoteActionsControlData::FileName() const {
    return std::string(common::Constants::Paths::Data::RemoteActionsControl);
}

const platform::json::JsonSettings& RemoteActionsControlData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RemoteActionsControlData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::RemoteActionsControlData>;
