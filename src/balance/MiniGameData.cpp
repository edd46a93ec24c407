#include "balance/MiniGameData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::balance {

std::filesystem::path MiniGameData::DirectoryPath() const {
    return userdata::UserDataSaver::EventDirectoryPath();
}

std::string MiniGameData::FileName() const {
    return std::string(common::Constants::Paths::Data::MiniGameData);
}

const platform::json::JsonSettings& MiniGameData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

}  // namespace tobrins::balance

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::balance::MiniGameData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::balance::MiniGameData>;
