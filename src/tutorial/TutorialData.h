#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialCheckPointGroup.h"
#include "tutorial/graph/TutorialCheckPointMarker.h"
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

    // Stores the step as the sequence's progress when it is a decimal 32-bit number (white space
    // around it and a sign allowed), replacing any earlier value; other text changes nothing.
    void SaveSequenceProgress(std::string_view tutorialID, std::string_view tutorialStep);
    // Appends the marker to the group's list. A group or marker that is not set throws TutorialError.
    void SaveCheckPoint(const TutorialCheckPointGroup& group, const TutorialCheckPointMarker& marker);
    // The group's last registered marker; none when it has none. A group that is not set throws.
    std::optional<std::string> LoadCheckPoint(const TutorialCheckPointGroup& group) const;
    // Forgets the group's markers. A group that is not set throws.
    void ClearCheckPointGroup(const TutorialCheckPointGroup& group);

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
