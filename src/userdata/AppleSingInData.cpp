#include "userdata/AppleSingInData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <initializer_list>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {
namespace {

// The default style of a person's name: given, middle and family names, each when present.
std::string FormatName(const common::PersonNameParts& name) {
    std::string formatted;
    for (const std::string* part : {&name.givenName, &name.middleName, &name.familyName}) {
        if (part->empty()) {
            continue;
        }
        if (!formatted.empty()) {
            formatted += ' ';
        }
        formatted += *part;
    }
    return formatted;
}

}  // namespace

std::filesystem::path AppleSingInData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string AppleSingInData::FileName() const {
    return std::string(common::Constants::Paths::Data::AppleSignIn);
}

const platform::json::JsonSettings& AppleSingInData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void AppleSingInData::TrySetAppleUserId(const std::string& appleUserId) {
    if (!appleUserId.empty() && appleUserId != data_.AppleUserId) {
        data_.AppleUserId = appleUserId;
    }
}

void AppleSingInData::TrySetCredential(const common::AppleIdCredential& credential) {
    TrySetAppleUserId(credential.user);
    if (credential.identityToken && !credential.identityToken->empty()) {
        data_.IdentityToken = *credential.identityToken;
    }
    if (credential.authorizationCode && !credential.authorizationCode->empty()) {
        data_.AuthorizationCode = *credential.authorizationCode;
    }
    if (credential.fullName) {
        const std::string name = FormatName(*credential.fullName);
        if (!name.empty() && name != data_.Name) {
            data_.Name = name;
        }
    }
    if (credential.email && !credential.email->empty() && *credential.email != data_.Email) {
        data_.Email = *credential.email;
    }
}

void AppleSingInData::ClearCredential() {
    data_ = AppleSignInCredential{};
}

void AppleSingInData::ClearTokens() {
    data_.IdentityToken.clear();
    data_.AuthorizationCode.clear();
}

void AppleSingInData::Describe(platform::reflect::TypeBuilder<AppleSingInData>& type) {
    type.Name("AppleSingInData")
        .Field("data", &AppleSingInData::data_)
        .Property("Version", [](const AppleSingInData& record) { return record.Version(); });
}

std::string AppleSingInData::ReadOnly::ToString() const {
    AppleSignInCredential shown = Data().data_;
    shown.IdentityToken.clear();
    shown.AuthorizationCode.clear();
    platform::json::Value document = platform::json::ToDom(shown, Data().SerializerSettings());
    std::erase_if(document.Members(), [](const platform::json::Value::Member& member) {
        return member.first == "identityToken" || member.first == "authorizationCode";
    });
    platform::json::Value record = platform::json::Value::MakeObject();
    record["data"] = std::move(document);
    record["Version"] = Data().Version();
    return "tobrins::userdata::AppleSingInData::ReadOnly " + platform::json::Dump(record);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AppleSingInData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::AppleSingInData>;
