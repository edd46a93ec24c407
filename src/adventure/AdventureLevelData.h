#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {

// The adventure map: the authored maps of the content and the player's own copy
// ("adventureLevel.json" in the global directory), both written with type names. Its place in the
// player's files and its document tag are fixed here; its members are those of the adventure mode.
class AdventureLevelData final : public userdata::SavedRecord {
public:
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Adventure::LevelFileName); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::WithType();
    }

    // Whether a zone holds premium cells that wait to be claimed, with their number: the highest
    // such zone answers. The map's zones come with the adventure mode; until then none waits.
    bool HasUnlockedPremiumEntities(std::int32_t& count) const {
        count = 0;
        return false;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureLevelData>& type) {
        type.Name("AdventureLevelData").Tag("Runtime.Adventure.Data.AdventureLevelData, Runtime");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureLevelData)
