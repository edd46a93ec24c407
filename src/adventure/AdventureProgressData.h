#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {

// The adventure mode's progress. Its place in the player's files is fixed here; its
// members are those of the feature that keeps it.
class AdventureProgressData final : public userdata::SavedRecord {
public:
    // The player still plays the old adventure map with its zone, reward and pass configs.
    bool UseOldMapAndRewards = true;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Adventure::ProgressDataName);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureProgressData>& type) {
        type.Name("AdventureProgressData")
            .Field("UseOldMapAndRewards", &AdventureProgressData::UseOldMapAndRewards);
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureProgressData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::adventure::AdventureProgressData>;
