#include "userdata/LettersData.h"

#include <utility>

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path LettersData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string LettersData::FileName() const {
    return std::string(common::Constants::Paths::Data::LettersData);
}

const platform::json::JsonSettings& LettersData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

void LettersData::AddToActive(const std::string& key, std::optional<ActiveLetterData> data) {
    ActiveLettersData.insert_or_assign(key, data ? std::move(*data) : ActiveLetterData());
    ActiveLettersCache.insert(key);
}

}  // namespace tobrins::userdata
