#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "platform/json/JsonSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"

namespace tobrins::userdata {

// Whether the content download cache is still to be emptied ("addressablesCache.json" in the save
// directory).
class AddreassablesCacheData final : public SavedRecord {
public:
    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;

    bool ClearRequired = true;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddreassablesCacheData>& type) {
        type.Name("AddreassablesCacheData")
            .Base<SavedRecord>()
            .Field("ClearRequired", &AddreassablesCacheData::ClearRequired, "clearRequired");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AddreassablesCacheData)
