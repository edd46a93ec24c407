/*
 * Places the record in the global directory, describes its saved fields and gives its read-only
 * view a printable form. The token takes a different path from the other fields: it is saved
 * through a credential converter and is left out of the printed text.
 */
#include "userdata/RemoveProgressData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "userdata/CredentialJson.h"
#include "userdata/CredentialSealer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path RemoveProgressData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string RemoveProgressData::FileName() const {
    return std::string(common::Constants::Paths::Data::RemoveProgress);
}

const platform::json::JsonSettings& RemoveProgressData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

// With applies to the field named just before it, so the converter has to stay directly after
// TokenOnRequest.
void RemoveProgressData::Describe(platform::reflect::TypeBuilder<RemoveProgressData>& type) {
    type.Name("RemoveProgressData")
        .Field("DeleteTime", &RemoveProgressData::DeleteTime, "deleteTime")
        .Field("TokenOnRequest", &RemoveProgressData::TokenOnRequest, "tokenOnRequest")
        .With(CredentialJson::Text("tokenOnRequest", CredentialSealer::Default()))
        .Property("Version", [](const RemoveProgressData& record) { return record.Version(); });
}

// Builds its own document instead of serializing the record, so TokenOnRequest does not appear in
// it. A field added to the record shows here only when it is added by hand.
std::string RemoveProgressData::ReadOnly::ToString() const {
    platform::json::Value document = platform::json::Value::MakeObject();
    document["deleteTime"] = Data().DeleteTime;
    document["Version"] = Data().Version();
    return "tobrins::userdata::RemoveProgressData::ReadOnly " + platform::json::Dump(document);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RemoveProgressData)
