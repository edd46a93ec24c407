#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The store-review unlock mode ("approveServiceData.json" in the global directory; the global
// container holds it as PlayerCommonData). While it is on, the review build shows every feature.
class ApproveServiceData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    bool IsUnlockModeEnabled = false;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const ApproveServiceData& left, const ApproveServiceData& right) {
        return left.IsUnlockModeEnabled == right.IsUnlockModeEnabled;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ApproveServiceData>& type) {
        type.Name("ApproveServiceData")
            .Field("IsUnlockModeEnabled", &ApproveServiceData::IsUnlockModeEnabled)
            .Property("Version", [](const ApproveServiceData& record) { return record.Version(); });
    }
};

class ApproveServiceData::ReadOnly : public UserDataReadOnly<ApproveServiceData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    bool IsUnlockModeEnabled() const { return Data().IsUnlockModeEnabled; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ApproveServiceData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ApproveServiceData>;
