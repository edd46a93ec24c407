#include "userdata/AddreassablesCacheData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "platform/device/DataDirectory.h"

namespace tobrins::userdata {

std::filesystem::path AddreassablesCacheData::DirectoryPath() const {
    return platform::device::DataDirectory::Directory();
}

std::string AddreassablesCacheData::FileName() const {
    return std::string(common::Constants::Paths::Data::AddressablesCache);
}

const platform::json::JsonSettings& AddreassablesCacheData::SerializerSettings() const {
    static const platform::json::JsonSettings settings{};
    return settings;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AddreassablesCacheData)
