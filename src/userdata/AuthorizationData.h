#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/AuthorizationType.h"
#include "userdata/DeepLinkUserData.h"
#include "userdata/GameStartType.h"
#include "userdata/IMigratable.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The server sign-in state of the install ("authorization.json", global directory). Written only by
// the account services. "Token" is a credential: it is sealed in the file and left out of every
// text form.
class AuthorizationData final : public SavedRecord, public IMigratable, public IPrivateRecord {
public:
    class ReadOnly;

    // The provider user ids start with an empty text for every provider, in this order.
    AuthorizationData();

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Default (0) after a provider sign-in: the saved token starts the next session.
    GameStartType StartType = GameStartType::Mobile;
    userdata::AuthorizationType AuthorizationType = userdata::AuthorizationType::None;
    // The access token of the last provider sign-in.
    std::optional<std::string> Token;
    // The player's first server user id; set once.
    std::int32_t OriginUserId = 0;
    std::int32_t Uid = 0;
    bool TriedGoogleAutoLogin = false;
    // A profile save request failed and waits to be sent again.
    bool HasNotSentSaveRequest = false;
    bool SyncProgressRequiredByFirstEnter = false;
    // The provider's own user id, per provider.
    platform::json::OrderedMap<userdata::AuthorizationType, std::string> SocialIdTypeMapping;
    DeepLinkUserData DeepLinkData;

    static void Describe(platform::reflect::TypeBuilder<AuthorizationData>& type);
};

class AuthorizationData::ReadOnly : public UserDataReadOnly<AuthorizationData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    userdata::GameStartType GameStartType() const { return Data().StartType; }
    userdata::AuthorizationType AuthorizationType() const { return Data().AuthorizationType; }
    const std::optional<std::string>& Token() const { return Data().Token; }
    bool TriedGoogleAutoLogin() const { return Data().TriedGoogleAutoLogin; }
    bool HasNotSentSaveRequest() const { return Data().HasNotSentSaveRequest; }
    const platform::json::OrderedMap<userdata::AuthorizationType, std::string>& SocialIdTypeMapping() const {
        return Data().SocialIdTypeMapping;
    }
    const DeepLinkUserData& DeepLinkData() const { return Data().DeepLinkData; }
    std::int32_t Uid() const { return Data().Uid; }
    std::int32_t OriginUserId() const { return Data().OriginUserId; }
    bool SyncProgressRequiredByFirstEnter() const { return Data().SyncProgressRequiredByFirstEnter; }

    // The view's class and members, without the token.
    std::string ToString() const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AuthorizationData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AuthorizationData>;
