#include "userdata/FirstEnterData.h"

#include "common/Constants.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

FirstEnterData::FirstEnterData() : directoryPath_(UserDataSaver::GlobalDirectoryPath()) {}

std::string FirstEnterData::FileName() const {
    return std::string(common::Constants::Paths::Data::FirstEnterData);
}

const platform::json::JsonSettings& FirstEnterData::SerializerSettings() const {
    return startup::GlobalSerializerSettings::Default();
}

void FirstEnterData::SetAsGlobal() {
    directoryPath_ = UserDataSaver::GlobalDirectoryPath();
}

void FirstEnterData::SetAsEvent() {
    directoryPath_ = UserDataSaver::EventDirectoryPath();
}

void FirstEnterData::Describe(platform::reflect::TypeBuilder<FirstEnterData>& type) {
    type.Name("FirstEnterData")
        .Field("IsFirstEnter", &FirstEnterData::IsFirstEnter)
        .Field("RegistrationDate", &FirstEnterData::RegistrationDate)
        .Property("Version", [](const FirstEnterData& record) { return record.Version(); });
}

}  // namespace tobrins::userdata
