#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <set>
#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/ISavable.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The prepared-progress phases already restored on this device ("restoreProgressData.json",
// global directory). It survives a restore, so a phase is never applied twice. It carries no
// layout version.
class ProgressRestoreData final : public ISavable {
public:
    class ReadOnly;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    bool IsDirty() const override { return isDirty_; }
    void SetIsDirty(bool value) override { isDirty_ = value; }

    // The ids of the phases applied.
    std::set<std::string> RestoreHistory;

    static void Describe(platform::reflect::TypeBuilder<ProgressRestoreData>& type);

private:
    bool isDirty_ = false;
};

class ProgressRestoreData::ReadOnly : public UserDataReadOnly<ProgressRestoreData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::set<std::string>& RestoreHistory() const { return Data().RestoreHistory; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ProgressRestoreData)
