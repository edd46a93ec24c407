#include "userdata/LettersData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <utility>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path LettersData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string LettersData::FileName() const {
    return std::string(common::Constants::Paths::Data::LettersData);
}

const platform::json::JsonSettings& LettersData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void LettersData::AddToActive(const std::string& key, std::optional<ActiveLetterData> data) {
    ActiveLettersData.insert_or_assign(key, data ? std::move(*data) : ActiveLetterData());
    ActiveLettersCache.insert(key);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::LettersData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::LettersData>;
