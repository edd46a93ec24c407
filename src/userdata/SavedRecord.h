#pragma once

#include "platform/reflect/ExternType.h"

#include "config/DataWithDirtyFlag.h"
#include "userdata/ISavable.h"

namespace tobrins::userdata {

// The usual base of a saved record: DataWithDirtyFlag's flag answers for the saved-record contract,
// so a record only adds its directory, file name and settings:
//
//     class PersistentData final : public SavedRecord, public IMigratable {
//     public:
//         std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath();
//         } std::string FileName() const override { return "persistent.json"; } const
//         platform::json::JsonSettings& SerializerSettings() const override {
//             return common::GlobalSerializerSettings::Default();
//         }
//         std::int32_t Version() const override { return 0; }
//         ...
//     };
class SavedRecord : public config::DataWithDirtyFlag, public ISavable {
public:
    bool IsDirty() const override { return DataWithDirtyFlag::IsDirty(); }
    void SetIsDirty(bool value) override { DataWithDirtyFlag::SetIsDirty(value); }

    // Nothing of it is written; a record may still name it as a base.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SavedRecord>& type) { type.Name("SavedRecord"); }

protected:
    SavedRecord() = default;
    SavedRecord(const SavedRecord&) = default;
    SavedRecord(SavedRecord&&) = default;
    SavedRecord& operator=(const SavedRecord&) = default;
    SavedRecord& operator=(SavedRecord&&) = default;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SavedRecord)
