#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/IPrivateRecord.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// A pending removal of the player's progress by the server ("resetProgress.json", global
// directory). Its service loads and saves it through the saver itself. "tokenOnRequest" is a
// credential: sealed in the file.
class RemoveProgressData final : public SavedRecord, public IMigratable, public IPrivateRecord {
public:
    class ReadOnly;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    // Unix seconds of the server clock at which the server deletes the progress; -1 when no
    // removal is requested.
    std::int64_t DeleteTime = -1;
    // The server context's access token when the removal request was accepted.
    std::string TokenOnRequest;

    bool IsProgressRemoveRequested() const { return DeleteTime > 1; }

    static void Describe(platform::reflect::TypeBuilder<RemoveProgressData>& type);
};

class RemoveProgressData::ReadOnly : public UserDataReadOnly<RemoveProgressData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    std::int64_t DeleteTime() const { return Data().DeleteTime; }
    bool IsProgressRemoveRequested() const { return Data().IsProgressRemoveRequested(); }

    // The view's class and members, without the token.
    std::string ToString() const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RemoveProgressData)
