/*
 * Gives the sign-in record its start values, its place on disk, its member list for reflection and
 * a text form that can be logged without the token. Saving and ToString both go through the same
 * member description, so a member added there shows up in both. The reflection data and the proxy
 * of the record are also instantiated here, matching the extern declarations in the header.
 */
#include "userdata/AuthorizationData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "userdata/CredentialJson.h"
#include "userdata/CredentialSealer.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The map keeps insertion order, so the order here is the order of the entries; it is not the
// numeric order of the enum (0, 3, 2, 1).
AuthorizationData::AuthorizationData()
    : SocialIdTypeMapping{
          {userdata::AuthorizationType::None, ""},
          {userdata::AuthorizationType::Google, ""},
          {userdata::AuthorizationType::AppleSignIn, ""},
          {userdata::AuthorizationType::Facebook, ""},
      } {}

std::filesystem::path AuthorizationData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string AuthorizationData::FileName() const {
    return std::string(common::Constants::Paths::Data::AuthorizationData);
}

const platform::json::JsonSettings& AuthorizationData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void AuthorizationData::Describe(platform::reflect::TypeBuilder<AuthorizationData>& type) {
    type.Name("AuthorizationData")
        .Field("StartType", &AuthorizationData::StartType)
        .Field("AuthorizationType", &AuthorizationData::AuthorizationType)
        .Field("Token", &AuthorizationData::Token)
        .With(CredentialJson::OptionalText("Token", CredentialSealer::Default()))
        .Field("OriginUserId", &AuthorizationData::OriginUserId)
        .Field("Uid", &AuthorizationData::Uid)
        .Field("TriedGoogleAutoLogin", &AuthorizationData::TriedGoogleAutoLogin)
        .Field("HasNotSentSaveRequest", &AuthorizationData::HasNotSentSaveRequest)
        .Field("SyncProgressRequiredByFirstEnter", &AuthorizationData::SyncProgressRequiredByFirstEnter)
        .Field("SocialIdTypeMapping", &AuthorizationData::SocialIdTypeMapping)
        .Field("DeepLinkData", &AuthorizationData::DeepLinkData)
        .Property("Version", [](const AuthorizationData& record) { return record.Version(); });
}

std::string AuthorizationData::ReadOnly::ToString() const {
    // Works on a copy, so that clearing the token leaves the record itself signed in.
    AuthorizationData shown = Data();
    // Cleared before the conversion, so the credential never reaches the document, not even in its
    // sealed form.
    shown.Token.reset();
    platform::json::Value document = platform::json::ToDom(shown, Data().SerializerSettings());
    // Clearing alone could still leave a "Token" member with no value; this drops the name as
    // well.
    std::erase_if(document.Members(),
                  [](const platform::json::Value::Member& member) { return member.first == "Token"; });
    return "tobrins::userdata::AuthorizationData::ReadOnly " + platform::json::Dump(document);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AuthorizationData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::AuthorizationData>;
