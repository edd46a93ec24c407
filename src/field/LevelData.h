#pragma once

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "platform/reflect/TypeBuilder.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::field {

// The mode's saved level, written with type names. Its place in the player's files is fixed here; its
// members are those of the feature that keeps it.
class LevelData final : public userdata::SavedRecord {
public:
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::LevelData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return startup::GlobalSerializerSettings::WithType();
    }

    static void Describe(platform::reflect::TypeBuilder<LevelData>& type) { type.Name("LevelData"); }
};

}  // namespace tobrins::field
