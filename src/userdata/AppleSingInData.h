#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/AppleCredential.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/AppleSignInCredential.h"
#include "userdata/IMigratable.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The last Apple sign-in credential of the install ("appleSignIn.json", global directory). An
// empty part of a new credential never replaces a stored one.
class AppleSingInData final : public SavedRecord, public IMigratable, public IPrivateRecord {
public:
    class ReadOnly;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Stores the id when it is not empty and differs from the stored one.
    void TrySetAppleUserId(const std::string& appleUserId);
    // Takes the user id, the token and code when they have bytes, the formatted full name and the
    // e-mail when they are not empty and differ from the stored ones.
    void TrySetCredential(const common::AppleIdCredential& credential);
    // Back to an empty credential (the provider revoked it).
    void ClearCredential();
    // Drops the identity token and the authorization code only: a login that returned none must
    // not be answered with the ones of an earlier login.
    void ClearTokens();

    static void Describe(platform::reflect::TypeBuilder<AppleSingInData>& type);

private:
    AppleSignInCredential data_;
};

class AppleSingInData::ReadOnly : public UserDataReadOnly<AppleSingInData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::string& AppleUserId() const { return Data().data_.AppleUserId; }
    // The identity token and the authorization code, decoded as text.
    std::string IdentityToken() const { return Data().data_.IdentityTokenString(); }
    std::string AuthorizationCode() const { return Data().data_.AuthorizationCodeString(); }
    const std::string& FullName() const { return Data().data_.Name; }
    const std::string& Email() const { return Data().data_.Email; }
    bool HasAppleUserId() const { return !Data().data_.AppleUserId.empty(); }

    // The view's class and members, without the token and the code.
    std::string ToString() const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AppleSingInData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::AppleSingInData>;
