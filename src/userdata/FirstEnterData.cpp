#include "userdata/FirstEnterData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

FirstEnterData::FirstEnterData() : directoryPath_(UserDataSaver::GlobalDirectoryPath()) {}

std::string FirstEnterData::FileName() const {
    return std::string(common::Constants::Paths::Data::FirstEnterData);
}

const platform::json::JsonSettings& FirstEnterData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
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

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::FirstEnterData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::FirstEnterData>;
