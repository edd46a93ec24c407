#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::tutorial {

// The tutorial progress of one mode ("tutorial.json" in the mode directory).
class TutorialData final : public userdata::SavedRecord, public userdata::IMigratable {
public:
    // No tutorial sequence runs in this mode, and every step reads as done.
    bool IsTutorialDisabled = false;
    // Per checkpoint group, the markers registered in it, oldest first.
    std::map<std::string, std::vector<std::string>> Checkpoints;
    std::vector<std::string> DisabledSequences;
    // Per sequence, the id of the last reported step that became active.
    std::map<std::string, std::int32_t> TutorialProgress;

    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::TutorialData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialData>& type) {
        type.Name("TutorialData")
            .Field("IsTutorialDisabled", &TutorialData::IsTutorialDisabled, "isTutorialDisabled")
            .Field("Checkpoints", &TutorialData::Checkpoints, "checkpoints")
            .Field("DisabledSequences", &TutorialData::DisabledSequences, "disabledSequences")
            .Field("TutorialProgress", &TutorialData::TutorialProgress, "tutorialProgress")
            .Property("Version", [](const TutorialData& record) { return record.Version(); });
    }
};

}  // namespace tobrins::tutorial

TOBRINS_REFLECT_EXTERN(tobrins::tutorial::TutorialData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::tutorial::TutorialData>;
