#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "platform/reflect/TypeBuilder.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The history of the player's progress. Its place in the player's files is fixed here; its
// members are those of the feature that keeps it.
class ProgressHistoryData final : public SavedRecord, public IMigratable {
public:
    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::ProgressHistoryData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return startup::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ProgressHistoryData>& type) {
        type.Name("ProgressHistoryData").Property("Version", [](const ProgressHistoryData& record) {
            return record.Version();
        });
    }
};

}  // namespace tobrins::userdata
